#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace tessaline {

/// The run's clocks, in seconds since it began. They stand still within a frame. Main thread only.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;

    /// Game time: scaled, and it skips most of a long stall.
    static double Now();
    /// Game time since the last frame, but for the time the loop slept before this one: nothing that starts in the
    /// frame that ends a rest jumps by it. kFixedStep inside a fixed step.
    static float Delta();
    static float Scale();
    static void SetScale(float scale);

    static double Unscaled();
    static float UnscaledDelta();
    /// Counts stalls in full.
    static double Real();
    static std::int64_t Frame();
    /// The part of the time since the last frame in which nothing was due and the loop slept.
    static double Rested();

    /// The date and time of day.
    static std::chrono::system_clock::time_point WallClock();
    static std::int64_t UnixSeconds();

private:
    friend class Engine;

    static void Reset();
    /// Time in which nothing was due and no frame ran. It counts in full on the clocks, and reaches the next frame as
    /// Rested, never as Delta.
    static void AddSleep(double seconds);
    /// A long frame counts as kLongestFrame, as a stall would otherwise make everything jump.
    static void Advance(double seconds);
    static void RunFixedSteps(const std::function<void()>& step);
};

}  // namespace tessaline
