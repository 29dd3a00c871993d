#pragma once

#include <functional>
#include <limits>

namespace tessaline {

/// Lets the frame loop sleep while nothing is due. Whatever waits says when it is next due (Component::NextFrameIn,
/// Activity::DueAt, Engine::AddDueCheck); whatever another thread hands to the main thread calls Wake.
class Rest {
public:
    /// A due time that never comes.
    static constexpr double kNever = std::numeric_limits<double>::infinity();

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
