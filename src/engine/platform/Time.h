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
    /// Game time since the last frame; kFixedStep inside a fixed step.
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
    /// A long frame counts as kLongestFrame, as a stall would otherwise make everything jump; the `rested` part of it
    /// counts in full, as nothing was due then.
    static void Advance(double seconds, double rested);
    static void RunFixedSteps(const std::function<void()>& step);
};

}  // namespace tessaline
