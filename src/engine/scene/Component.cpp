/*
 * Turns a component's flags into its lifecycle steps: CatchUp compares them with the state last
 * reached and runs the creation, enable or disable step. Routines and delayed calls keep a handle,
 * so they outlast the component harmlessly.
 */
#include "engine/scene/Component.h"

#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timeline.h"

namespace tessaline {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    CatchUp();
}

// The epoch is captured by value: StopRoutines raises the counter, and routines begun under the
// old number are no longer wanted.
void Component::StartRoutine(Routine routine) {
    std::move(routine).Start([self = HandleTo(this), epoch = routineEpoch_] {
        return self && self->routineEpoch_ == epoch && self->Object().IsActive();
    });
}

void Component::CallLater(double seconds, std::function<void()> action) {
    const auto self = HandleTo(this);
    Timeline::Current().When([self, isDue = Deadline(seconds)] { return !self || isDue(); },
                             [self, action = std::move(action)] {
                                 if (self) action();
                             },
                             DeadlineTime(seconds));
}

void Component::CatchUp() {
    if (!object_->IsActive()) {
        StopRoutines();
    } else if (!created_) {
        // Set before the step runs, so that an OnCreate which calls SetEnabled does not start a
        // second creation.
        created_ = true;
        Scene::Current().Enlist(*this);
        Guarded([this] { OnCreate(); });
    }
    // Asked anew: the creation step may have changed either.
    const bool shouldRun = enabled_ && object_->IsActive();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    Screen::Invalidate();
    Guarded([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Retire() {
    if (std::exchange(created_, false)) Guarded([this] { OnDestroy(); });
}

}  // namespace tessaline
