#pragma once

#include <functional>
#include <limits>

namespace tessaline {

/// A due time that never comes: what waits only for what comes from outside.
inline constexpr double kNeverDue = std::numeric_limits<double>::infinity();

/// Ends the frame loop's sleep. Whatever waits says when it is next due (Component::NextFrameIn, Activity::DueAt,
/// Engine::AddDueCheck), and the loop sleeps while nothing is; whatever another thread hands to the main thread calls
/// Wake.
class Wakeup {
public:
    /// Any thread: the next frame is due at once, and a loop that sleeps wakes up.
    static void Wake();
    /// Whether Wake has been called since the current frame began.
    static bool IsWoken();
    /// Any thread: how Wake ends the loop's sleep. None clears it.
    static void SetAlarm(std::function<void()> alarm);

private:
    friend class Engine;

    /// At the very start of each frame, which takes in whatever woke it.
    static void StartFrame();
};

}  // namespace tessaline
