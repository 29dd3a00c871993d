/*
 * Runs the components' steps from one flat list, and swaps or frees the objects under a root that
 * stays. The steps go through ForEachRunning, which passes over components that are not running.
 * Run also passes over those not yet started, so a new component gets no step until RunFirstFrames
 * has reached it. Destroyed objects wait in destroyed_ until ReleaseDestroyed, because the flat
 * list still points to their components.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/assets/Template.h"
#include "engine/platform/Log.h"

namespace tessaline {

Scene::Scene() : root_(new SceneObject("")) {
    root_->isSceneRoot_ = true;
    root_->active_ = true;
}

Scene& Scene::Current() {
    return Engine::Current().scene;
}

void Scene::Load(const std::string& name) {
    Timeline::Current().AtFrameEnd([this, name] { LoadNow(name); });
}

void Scene::LoadNow(const std::string& name) {
    // Loaded before anything is destroyed, so a missing scene leaves the current one untouched.
    const auto file = Resources::Load<Template>("Scenes/" + name);
    if (!file) throw std::runtime_error("there is no scene \"" + name + "\"");

    for (const auto& object : root_->Children())
        if (object && !object->survivesSceneLoads) object->Destroy();

    // The whole scene is in place before any of it runs, so that creation steps can find each other.
    const auto copy = file->Root().Copy();
    std::vector<Component*> arrivals;
    while (copy->ChildCount() > 0) root_->Adopt(copy->Child(0).Detach()).PropagateActive(arrivals);
    for (Component* component : arrivals) component->CatchUp();
}

template <class Action>
void Scene::ForEachRunning(Action action) {
    // By index: a step may create components.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Bound to the component, not to its slot in the list, which may move when a step adds
        // components.
        Component& component = *components_[i];
        if (component.running_) Guarded([&] { action(component); });
    }
}

void Scene::RunFirstFrames() {
    ForEachRunning([](Component& component) {
        // Marked as started before the call, so an OnFirstFrame that throws is not called again.
        if (!std::exchange(component.started_, true)) component.OnFirstFrame();
    });
}

void Scene::Run(Step step) {
    ForEachRunning([step](Component& component) {
        if (!component.started_) return;
        switch (step) {
            case Step::Fixed: return component.OnFixedStep();
            case Step::Frame: return component.OnFrame();
            case Step::Late: return component.OnLateFrame();
            case Step::Layout: return component.OnLayout();
        }
    });
}

void Scene::NotifyFocus(bool focused) {
    ForEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::SetCovered(bool covered) {
    covered_ = covered;
    UpdatePause();
}

void Scene::NotifyPause(bool paused) {
    minimised_ = paused;
    UpdatePause();
}

void Scene::UpdatePause() {
    const bool paused = minimised_ || covered_;
    // Minimised, then covered, then restored keeps this true throughout, so components hear of one
    // pause.
    if (std::exchange(paused_, paused) != paused)
        ForEachRunning([paused](Component& component) { component.OnPause(paused); });
}

double Scene::SecondsUntilDue() const {
    double soonest = kNeverDue;
    for (const Component* component : components_) {
        if (!component->running_) continue;
        if (!component->started_) return 0;
        if (soonest = std::min(soonest, component->NextFrameIn()); soonest <= 0) return 0;
    }
    return soonest;
}

void Scene::ReleaseDestroyed() {
    if (destroyed_.empty()) return;
    // Has to come before the clear, which deletes the components that this test reads.
    std::erase_if(components_, [](const Component* component) { return component->IsDestroyed(); });
    destroyed_.clear();
}

}  // namespace tessaline
