#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace tessaline {

/// Owns every live object and runs the components' steps, in the order the components were created.
class Scene {
public:
    Scene();
    static Scene& Current();

    /// The nameless object above the top-level ones, as large as the view.
    SceneObject& Root() const { return *root_; }

    /// On active objects, in the order of the tree.
    template <class T>
    std::vector<Handle<T>> FindAll() const {
        return root_->GetComponentsInChildren<T>();
    }

    /// Replaces the scene with "Scenes/<name>" at the end of this frame. A missing or faulty scene is logged as an
    /// error, and the current one stays.
    void Load(const std::string& name);
    /// The same at once, throwing std::runtime_error instead.
    void LoadNow(const std::string& name);

    /// While something of the device's own lies over the whole application, as a phone's advert does, the application
    /// is paused, as it is while its window is minimised. Components hear OnPause only when the two together change.
    void SetCovered(bool covered);

private:
    friend class Component;
    friend class Engine;
    friend class SceneObject;

    enum class Step { Fixed, Frame, Late, Layout };

    void Enlist(Component& component) { components_.push_back(&component); }
    void Bury(std::unique_ptr<SceneObject> object) { destroyed_.push_back(std::move(object)); }

    template <class Action>
    void ForEachRunning(Action action);
    void RunFirstFrames();
    void Run(Step step);
    void NotifyFocus(bool focused);
    /// The window is minimised, or back.
    void NotifyPause(bool paused);
    void UpdatePause();
    void ReleaseDestroyed();
    /// Seconds until a running component's step has work to do.
    double SecondsUntilDue() const;

    std::unique_ptr<SceneObject> root_;
    std::vector<Component*> components_;
    std::vector<std::unique_ptr<SceneObject>> destroyed_;
    bool minimised_ = false, covered_ = false, paused_ = false;
};

}  // namespace tessaline
