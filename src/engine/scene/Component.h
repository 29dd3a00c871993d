#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/Coroutine.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Wakeup.h"

namespace tessaline {

/// A behaviour on a scene object. The engine calls the steps below; an error in one is logged and the frame goes on.
class Component : public Entity {
public:
    SceneObject& Object() const { return *object_; }

    template <class T>
    Handle<T> GetComponent() const {
        return object_->GetComponent<T>();
    }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and on an active object.
    bool IsRunning() const { return running_; }

    /// The routine ends when the object is deactivated or destroyed. An error before its first wait reaches the caller.
    void StartRoutine(Routine routine);
    void StopRoutines() { ++routineEpoch_; }
    /// After `seconds` of game time, unless this component has been destroyed by then.
    void CallLater(double seconds, std::function<void()> action);

    /// Lists what templates set and copies carry. See Fields.h.
    virtual void Describe(Fields&) {}

protected:
    /// In a template, once all of it is read. A template runs no other step.
    virtual void OnTemplateLoaded() {}
    /// Once, when the object first becomes active.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before any of the steps that come every frame.
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    /// After the frame's waits and tweens.
    virtual void OnLateFrame() {}
    virtual void OnLayout() {}
    virtual void OnDisable() {}
    /// Only if OnCreate has run. Handles to the object and its children are still good.
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*focused*/) {}
    /// The application goes out of sight, its window minimised or covered (Scene::SetCovered), or comes back.
    virtual void OnPause(bool /*paused*/) {}
    /// Seconds of unscaled time until OnFixedStep, OnFrame or OnLateFrame has work to do: 0 for the next frame,
    /// kNeverDue while only what comes from outside (input, another thread, another step) can give it some. The loop
    /// sleeps until the soonest; the steps may still run in between, as they do whenever some other part is due. By
    /// default a component with any of those steps of its own is due every frame, so one that says nothing is never
    /// frozen by a rest.
    virtual double NextFrameIn() const { return stepsEveryFrame_ ? 0 : kNeverDue; }

private:
    friend class Scene;
    friend class SceneObject;
    friend class TemplateLoader;

    /// Runs the creation, enable or disable step that the flags now call for.
    void CatchUp();
    void Retire();

    SceneObject* object_ = nullptr;
    ComponentFactory factory_;
    unsigned routineEpoch_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool stepsEveryFrame_ = false;
};

/// Whether T has a step of its own that comes every frame: OnFixedStep, OnFrame or OnLateFrame, overridden anywhere
/// below Component. Asked from a class derived from T, which may name T's protected steps.
template <class T>
struct HasFrameSteps : T {
    static constexpr bool Value() {
        using Inherited = void (Component::*)();
        return !std::is_same_v<decltype(&HasFrameSteps::OnFixedStep), Inherited> ||
               !std::is_same_v<decltype(&HasFrameSteps::OnFrame), Inherited> ||
               !std::is_same_v<decltype(&HasFrameSteps::OnLateFrame), Inherited>;
    }
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

template <class T>
ComponentFactory FactoryOf() {
    static_assert(!std::is_final_v<T>, "a component cannot be final: the engine derives from it to find its own steps");
    if constexpr (std::is_final_v<T>) {
        return {};  // Refused above; this spares the errors that deriving from it would add.
    } else {
        return {&MakeComponent<T>, HasFrameSteps<T>::Value()};
    }
}

/// A handle to `component` that keeps its type, for a callback that may come after the component is gone.
template <class T>
Handle<T> HandleTo(T* component) {
    return component;
}

}  // namespace tessaline
