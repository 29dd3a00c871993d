#include "engine/scene/Timeline.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Time.h"

namespace tessaline {
namespace {

class Trigger final : public Activity {
public:
    Trigger(std::function<bool()> isDue, std::function<void()> action)
        : isDue_(std::move(isDue)), action_(std::move(action)) {}

    bool Step() override {
        if (Time::Frame() == firstFrame_ || !isDue_()) return true;
        action_();
        return false;
    }

private:
    std::function<bool()> isDue_;
    std::function<void()> action_;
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
    Add(std::make_shared<Trigger>(std::move(isDue), std::move(action)));
}

void Timeline::AtFrameEnd(std::function<void()> action) {
    atFrameEnd_.push_back(std::move(action));
}

void Timeline::Step() {
    // By index: a step may add activities, and those wait for the next frame.
    for (std::size_t i = 0, count = activities_.size(); i < count; ++i) {
        std::shared_ptr<Activity> activity = std::move(activities_[i]);
        Guarded([&] {
            if (activity->Step()) activities_[i] = std::move(activity);
        });
    }
    std::erase(activities_, nullptr);
}

void Timeline::EndFrame() {
    while (!atFrameEnd_.empty())
        for (const auto& action : std::exchange(atFrameEnd_, {})) Guarded(action);
}

void Timeline::Clear() {
    // Taken out first: unwinding a coroutine runs destructors, which may come back here.
    const auto activities = std::exchange(activities_, {});
    const auto actions = std::exchange(atFrameEnd_, {});
}

std::function<bool()> Deadline(double seconds) {
    return [due = Time::Now() + seconds - kTimeTolerance] { return Time::Now() >= due; };
}

}  // namespace tessaline
