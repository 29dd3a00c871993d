/*
 * Keeps the tree in which a parent owns its children and an object owns its components. A new,
 * copied or moved object is first linked in by Adopt and then refreshed: Refresh settles active_
 * down the branch, and only then lets the affected components catch up. Copying also takes two
 * passes, structure and then fields, joined by a map from originals to copies. An object without a
 * parent never counts as active through PropagateActive, and Destroy and SetParent refuse it.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/platform/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timeline.h"

namespace tessaline {
namespace {

SceneObject& OrSceneRoot(const Handle<SceneObject>& parent) {
    return parent ? *parent : Scene::Current().Root();
}

}  // namespace

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() {
    for (Component* component : components_) delete component;
}

SceneObject& SceneObject::Create(std::string name, Handle<SceneObject> parent) {
    SceneObject& object = OrSceneRoot(parent).Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    object.Refresh();
    return object;
}

SceneObject& SceneObject::Instantiate(Handle<SceneObject> parent) const {
    SceneObject& copy = OrSceneRoot(parent).Adopt(Copy());
    copy.Refresh();
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
    // Fields come second, when everything they may refer to has its copy.
    CopyMap copies;
    auto copy = CopyStructure(copies);
    // Inactive branches are included because CopyStructure copies them too; each component found
    // here therefore has its entry in the map.
    for (const Component* original : ComponentsInTree(true))
        Fields::Of(*static_cast<Component*>(copies.at(original))).CopyFrom(Fields::Of(*original), copies);
    return copy;
}

std::unique_ptr<SceneObject> SceneObject::CopyStructure(CopyMap& copies) const {
    std::unique_ptr<SceneObject> copy(new SceneObject(name));
    copies[this] = copy.get();
    copy->tag = tag;
    copy->placement_ = placement_;
    copy->activeSelf_ = activeSelf_;
    for (const Component* original : components_) {
        Component& component = copy->Attach(original->factory_);
        component.enabled_ = original->enabled_;
        copies[original] = &component;
    }
    for (const auto& child : children_) copy->Adopt(child->CopyStructure(copies));
    return copy;
}

void SceneObject::Destroy() {
    // The disable and destroy steps below may call Destroy on this object again; dying_ turns that
    // call into a no-op.
    if (dying_ || IsDestroyed()) return;
    if (!parent_) throw std::logic_error("\"" + name + "\" is a template and cannot be destroyed");
    dying_ = true;
    // With dying_ set, this switches the whole branch off while its handles still work. They are
    // killed only after the components have retired, and the memory then passes to the scene.
    Refresh();
    for (Component* component : ComponentsInTree(true)) component->Retire();
    MarkTreeDestroyed();
    Scene::Current().Bury(Detach());
}

void SceneObject::DestroyAfter(double seconds) {
    // Holds a handle instead of a bare pointer, as the object may be destroyed before the time
    // comes.
    auto destroy = [self = Handle<SceneObject>(this)] {
        if (self) self->Destroy();
    };
    if (seconds > 0) {
        Timeline::Current().When(Deadline(seconds), std::move(destroy), DeadlineTime(seconds));
    } else {
        Timeline::Current().AtFrameEnd(std::move(destroy));
    }
}

void SceneObject::MarkTreeDestroyed() {
    MarkDestroyed();
    for (Component* component : components_) component->MarkDestroyed();
    for (const auto& child : children_) child->MarkTreeDestroyed();
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) Refresh();
}

void SceneObject::Refresh() {
    std::vector<Component*> affected;
    PropagateActive(affected);
    // Runs after the whole branch has its new state, so no component catches up while objects
    // below it still hold the old one.
    for (Component* component : affected) component->CatchUp();
}

void SceneObject::PropagateActive(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && parent_ && parent_->active_;
    // What lies below depends on this object only through active_, so an unchanged value ends the
    // walk. With a parent that is off, switching a child on changes activeSelf_ but affects no
    // component.
    if (std::exchange(active_, active) == active) return;
    affected.insert(affected.end(), components_.begin(), components_.end());
    for (const auto& child : children_) child->PropagateActive(affected);
}

Handle<SceneObject> SceneObject::Parent() const {
    return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr;
}

void SceneObject::SetParent(Handle<SceneObject> parent) {
    SceneObject& target = OrSceneRoot(parent);
    if (&target == parent_ || dying_ || IsDestroyed()) return;
    if (!parent_) throw std::logic_error("\"" + name + "\" is a template and cannot be moved");
    // Walks up from the target: if this object were above it, the move would cut the branch off
    // from the scene and leave it owning itself.
    for (const SceneObject* above = &target; above; above = above->parent_)
        if (above == this) throw std::logic_error("\"" + name + "\" cannot be put inside itself");

    // Read before the move, since world values depend on the parent.
    const Vec3 position = Position(), scale = WorldScale();
    const float rotation = Rotation();
    target.Adopt(Detach());
    const Vec3 outer = target.WorldScale();
    // A world scale of 2 under a target scaled by 4 becomes a local 0.5. An axis on which the
    // target is scaled to 0 keeps its old local scale.
    for (int axis = 0; axis < 3; ++axis)
        if (outer[axis] != 0) placement_.scale[axis] = scale[axis] / outer[axis];
    SetRotation(rotation);
    SetPosition(position);
    Screen::Invalidate();
    Refresh();
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent_ = this;
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto slot = parent_->children_.begin() + SiblingIndex();
    // Ownership is taken out before the slot is erased, or the erase would delete this object.
    // Needs a parent.
    auto self = std::move(*slot);
    std::exchange(parent_, nullptr)->children_.erase(slot);
    return self;
}

std::vector<Handle<SceneObject>> SceneObject::Children() const {
    std::vector<Handle<SceneObject>> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.emplace_back(*child);
    return children;
}

int SceneObject::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent_) return;
    const auto first = parent_->children_.begin();
    const auto from = first + SiblingIndex(), to = first + std::clamp(index, 0, parent_->ChildCount() - 1);
    if (from == to) return;
    // Shifts only the siblings between the two places. Among A B C D, moving A to 2 gives B C A D,
    // and moving D to 1 gives A D B C.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    Screen::Invalidate();
}

Handle<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // "Bg/PauseBtn" leaves "PauseBtn". For "Bg" alone, size plus one would be 3, past the end,
    // where substr throws; the minimum makes it 2 and the rest empty.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step.empty() || step == ".") return Find(rest);
    if (step == "..") return parent_ ? parent_->Find(rest) : nullptr;
    // The first child of that name decides: if the rest of the path fails below it, a later
    // sibling of the same name is not tried.
    for (const auto& child : children_)
        if (child->name == step) return child->Find(rest);
    return nullptr;
}

SceneObject& SceneObject::At(std::string_view path) {
    if (const auto found = Find(path)) return *found;
    throw std::runtime_error("\"" + Path() + "\" has no child \"" + std::string(path) + "\"");
}

std::string SceneObject::Path() const {
    // Parent() is null at the top of the scene, so the root adds no leading slash.
    return Parent() ? parent_->Path() + "/" + name : name;
}

Component& SceneObject::Attach(ComponentFactory factory) {
    Component& component = *components_.emplace_back(factory.make().release());
    component.object_ = this;
    component.factory_ = factory;
    component.stepsEveryFrame_ = factory.stepsEveryFrame;
    // MarkTreeDestroyed has already passed over a destroyed object, so a component that arrives
    // later has to be marked here.
    if (IsDestroyed()) component.MarkDestroyed();
    component.CatchUp();
    return component;
}

std::vector<Component*> SceneObject::ComponentsInTree(bool withInactive) const {
    std::vector<Component*> found = components_;
    for (const auto& child : children_) {
        // Tests only the children: the object that the walk starts from gives its components even
        // when it is switched off itself.
        if (!withInactive && !child->activeSelf_) continue;
        const auto below = child->ComponentsInTree(withInactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

Fields::ActionBody SceneObject::FindAction(std::string_view action) const {
    for (const Component* component : components_)
        if (auto body = Fields::Of(*component).FindAction(action)) return body;
    return nullptr;
}

}  // namespace tessaline
