/*
 * Keeps the work that spans frames. Conditions passed to When become Trigger activities, which
 * Step asks in turn and drops once they have fired. One-off actions wait in a second list that
 * EndFrame empties. SecondsUntilDue turns the earliest due time into how long the frame loop may
 * sleep.
 */
#include "engine/scene/Timeline.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"

namespace tessaline {
namespace {

class Trigger final : public Activity {
public:
    Trigger(std::function<bool()> isDue, std::function<void()> action, double dueAt)
        : isDue_(std::move(isDue)), action_(std::move(action)), dueAt_(dueAt) {}

    bool Step() override {
        // Not asked in the frame it was made: one added in frame 10 is first asked in frame 11.
        if (Time::Frame() == firstFrame_ || !isDue_()) return true;
        action_();
        return false;
    }
    double DueAt() const override { return dueAt_; }

private:
    std::function<bool()> isDue_;
    std::function<void()> action_;
    double dueAt_;
    std::int64_t firstFrame_ = Time::Frame();
};

}  // namespace

Timeline& Timeline::Current() {
    return Engine::Current().timeline;
}

void Timeline::Add(std::shared_ptr<Activity> activity) {
    activities_.push_back(std::move(activity));
}

void Timeline::When(std::function<bool()> isDue, std::function<void()> action) {
    When(std::move(isDue), std::move(action), 0);
}

void Timeline::When(std::function<bool()> isDue, std::function<void()> action, double dueAt) {
    Add(std::make_shared<Trigger>(std::move(isDue), std::move(action), dueAt));
}

void Timeline::AtFrameEnd(std::function<void()> action) {
    atFrameEnd_.push_back(std::move(action));
}

void Timeline::Step() {
    // By index: a step may add activities, and those wait for the next frame.
    for (std::size_t i = 0, count = activities_.size(); i < count; ++i) {
        // The slot stays null unless Step returns true, so an activity that ends or throws is
        // erased below. The local pointer keeps it alive if an added activity makes the vector
        // reallocate.
        std::shared_ptr<Activity> activity = std::move(activities_[i]);
        Guarded([&] {
            if (activity->Step()) activities_[i] = std::move(activity);
        });
    }
    std::erase(activities_, nullptr);
}

void Timeline::EndFrame() {
    // Actions added meanwhile land in the fresh list and run in the next round, so one that adds
    // itself every time would never let this end.
    while (!atFrameEnd_.empty())
        for (const auto& action : std::exchange(atFrameEnd_, {})) Guarded(action);
}

double Timeline::SecondsUntilDue() const {
    double soonest = kNeverDue;
    for (const auto& activity : activities_) soonest = std::min(soonest, activity->DueAt());
    if (soonest <= Time::Now()) return 0;
    // Due times are game time: 3 s away at scale 0.5 is 6 s of sleep, and at scale 0 nothing comes
    // due.
    return Time::Scale() > 0 ? (soonest - Time::Now()) / Time::Scale() : kNeverDue;
}

void Timeline::Clear() {
    // Taken out first: unwinding a coroutine runs destructors, which may come back here.
    const auto activities = std::exchange(activities_, {});
    const auto actions = std::exchange(atFrameEnd_, {});
}

double DeadlineTime(double seconds) {
    return Time::Now() + seconds - kTimeTolerance;
}

std::function<bool()> Deadline(double seconds) {
    // The due time is fixed when Deadline is called, not when the condition is first asked.
    return [due = DeadlineTime(seconds)] { return Time::Now() >= due; };
}

}  // namespace tessaline
