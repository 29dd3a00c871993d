#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Geometry.h"
#include "engine/scene/Handle.h"

namespace tessaline {

class Component;

/// How to make a component of one type, with what the engine has to know of that type whatever makes it.
struct ComponentFactory {
    std::unique_ptr<Component> (*make)() = nullptr;
    /// The type has an OnFixedStep, OnFrame or OnLateFrame of its own.
    bool stepsEveryFrame = false;

    explicit operator bool() const { return make != nullptr; }
};

/// Defined with Component. A type that only some may make specialises it.
template <class T>
std::unique_ptr<Component> MakeComponent();

/// Defined with Component.
template <class T>
ComponentFactory FactoryOf();

/// Where a rectangle sits in its parent's. Anchors and pivot are shares of a rectangle, (0, 0) being the bottom left.
struct Placement {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec3 position{0};  ///< Of the pivot, from the anchors.
    Vec2 size{0};      ///< On top of the span between the anchors.
    Vec3 scale{1};
    float rotation = 0;  ///< Degrees, counter-clockwise.

    /// The rectangle in its own space, whose origin is the pivot.
    Rect RectIn(const Rect& parent) const;
    /// The point of the parent's space that `position` counts from.
    Vec2 AnchorIn(const Rect& parent) const;
    Affine ToParent(const Rect& parent) const;
    bool operator==(const Placement&) const = default;
};

/// A node of the scene or of a template: a name, a rectangle, components and children. Later children are drawn above
/// earlier ones; z is carried along but plays no part in drawing.
class SceneObject final : public Entity {
public:
    /// An empty, active object: the last child of `parent`, or at the top of the scene.
    static SceneObject& Create(std::string name, Handle<SceneObject> parent = nullptr);
    ~SceneObject() override;

    /// A copy with its children, under the same name, placed like Create's. References inside the copy point into the
    /// copy. If it is active, its creation and enable steps have run on return.
    SceneObject& Instantiate(Handle<SceneObject> parent = nullptr) const;

    /// Runs the disable and destroy steps and kills all handles, at once. The memory lasts to the end of the frame, so
    /// a callback may destroy its own object.
    void Destroy();
    /// With 0, at the end of this frame.
    void DestroyAfter(double seconds);

    std::string name;
    std::string tag;
    /// For an object at the top of the scene.
    bool survivesSceneLoads = false;

    // The tree

    /// Active itself, and all the way up.
    bool IsActive() const { return active_; }
    bool IsActiveSelf() const { return activeSelf_; }
    void SetActive(bool active);

    /// None at the top of the scene.
    Handle<SceneObject> Parent() const;
    /// Becomes the last child of `parent`, unless it is its child already. It stays as it is in the world.
    void SetParent(Handle<SceneObject> parent);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Throws std::out_of_range.
    SceneObject& Child(int index) const { return *children_.at(index); }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Handle<SceneObject>> Children() const;
    int SiblingIndex() const;
    /// An index past the end means the end.
    void SetSiblingIndex(int index);
    void BringToFront() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    /// The object at a path of names such as "Bg/PauseBtn" or "../Items", active or not.
    Handle<SceneObject> Find(std::string_view path);
    /// Like Find, but throws std::runtime_error when there is none.
    SceneObject& At(std::string_view path);
    std::string Path() const;

    // Components

    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Attach(FactoryOf<T>()));
    }
    template <class T>
    Handle<T> GetComponent() const {
        return FirstComponent<T>();
    }
    /// The same without the handle: for interfaces, and for walks that run every frame.
    template <class T>
    T* FirstComponent() const {
        for (Component* component : components_)
            if (auto* match = dynamic_cast<T*>(component)) return match;
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = FirstComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    /// On this object or the nearest one above.
    template <class T>
    Handle<T> GetComponentInParents() const {
        for (const SceneObject* object = this; object; object = object->parent_)
            if (T* match = object->FirstComponent<T>()) return match;
        return nullptr;
    }
    /// On this object and, depth first, on those below it that are not switched off.
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren() const {
        std::vector<Handle<T>> matches;
        for (Component* component : ComponentsInTree(false))
            if (auto* match = dynamic_cast<T*>(component)) matches.emplace_back(match);
        return matches;
    }
    std::span<Component* const> Components() const { return components_; }
    /// The action of that name which one of the components lists; empty when none does.
    Fields::ActionBody FindAction(std::string_view action) const;

    // In the parent's space

    const Placement& GetPlacement() const { return placement_; }
    void SetPlacement(const Placement& placement);
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec2 AnchoredPosition() const { return placement_.position; }
    void SetAnchoredPosition(Vec2 position);
    Vec3 LocalScale() const { return placement_.scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale}); }
    float LocalRotation() const { return placement_.rotation; }
    void SetLocalRotation(float degrees);
    /// The rectangle around the pivot.
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    void SetSize(Vec2 size);

    // In the world

    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    Affine ToWorld() const;
    /// A world point in this object's space; the origin while the object is scaled to nothing.
    Vec2 ToLocal(Vec2 worldPoint) const;
    Rect WorldBounds() const { return ToWorld().Bounds(LocalRect()); }
    /// The upright box around the rectangle in another object's space; empty while that is scaled to nothing.
    Rect BoundsIn(const SceneObject& other) const;
    bool ContainsWorldPoint(Vec2 point) const;

private:
    friend class Scene;
    friend class TemplateLoader;

    explicit SceneObject(std::string objectName);

    Component& Attach(ComponentFactory factory);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    std::unique_ptr<SceneObject> Copy() const;
    std::unique_ptr<SceneObject> CopyStructure(CopyMap& copies) const;
    std::vector<Component*> ComponentsInTree(bool withInactive) const;
    /// Works out who is active below here, and then lets their components catch up.
    void Refresh();
    void PropagateActive(std::vector<Component*>& affected);
    void MarkTreeDestroyed();
    Rect ParentRect() const;
    Vec3 WorldScale() const;

    template <class T>
    void Change(T& member, const T& value);

    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<Component*> components_;  // Owned. Plain pointers, because Component is still incomplete here.
    Placement placement_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dying_ = false;
    bool isSceneRoot_ = false;
};

/// A template gives the path of the object (see FieldReader::Object), or null.
template <class T>
struct FieldCodec<Handle<T>> {
    static void Read(Handle<T>& handle, const FieldReader& reader) {
        if (reader.IsNull()) {
            handle = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            handle = reader.Object();
        } else {
            handle = reader.Object().template GetComponent<T>();
            if (!handle) reader.Fail("refers to \"" + reader.Text() + "\", which lacks the component it needs");
        }
    }
    static void Copy(Handle<T>& to, const Handle<T>& from, const CopyMap& copies) {
        const auto copy = copies.find(from.Get());
        to = copy == copies.end() ? from.Get() : static_cast<T*>(copy->second);
    }
};

}  // namespace tessaline
