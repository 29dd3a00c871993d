#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Wakeup.h"

namespace tessaline {

/// Sums of frame times fall a hair short of round figures; 18 frames of 1/60 s must count as 0.3 s.
inline constexpr double kTimeTolerance = 1e-5;

/// Something that goes on across frames: a wait, a timed call or a tween.
class Activity {
public:
    virtual ~Activity() = default;
    /// One frame's worth. False once it is over.
    virtual bool Step() = 0;
    /// The game time of the next frame that Step has work in: any time up to now for the next frame, kNeverDue for
    /// none that it can foresee, as when it waits for something else that runs in frames of its own.
    virtual double DueAt() const { return 0; }
};

/// Steps all activities in the order they began, so those due in one frame always come in the same order.
class Timeline {
public:
    static Timeline& Current();

    void Add(std::shared_ptr<Activity> activity);
    /// Calls `action` in the first later frame in which `isDue` holds, which is asked every frame.
    void When(std::function<bool()> isDue, std::function<void()> action);
    /// The same for a condition that cannot hold before game time `dueAt`, and so needs no frame until then.
    void When(std::function<bool()> isDue, std::function<void()> action, double dueAt);
    /// Calls `action` after this frame's layout.
    void AtFrameEnd(std::function<void()> action);

    void Step();
    /// Runs what waits for the end of the frame, and what that adds in turn, so none is left between frames.
    void EndFrame();
    /// Seconds of unscaled time until an activity has work to do.
    double SecondsUntilDue() const;
    void Clear();
    std::size_t Size() const { return activities_.size(); }

private:
    std::vector<std::shared_ptr<Activity>> activities_;
    std::vector<std::function<void()>> atFrameEnd_;
};

/// The game time from which a wait of `seconds` from now is over.
double DeadlineTime(double seconds);
/// A condition that holds from `seconds` of game time after now.
std::function<bool()> Deadline(double seconds);

}  // namespace tessaline
