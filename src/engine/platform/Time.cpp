#include "engine/platform/Time.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace tessaline {
namespace {

constexpr double kLongestFrame = 1;

struct Clocks {
    double game = 0, unscaled = 0, real = 0, fixed = 0;
    double rested = 0, restedSinceFrame = 0;  ///< Before this frame, and since it.
    float delta = 0, unscaledDelta = 0, scale = 1;
    std::int64_t frame = 0;
} clocks;

}  // namespace

double Time::Now() {
    return clocks.game;
}
float Time::Delta() {
    return clocks.delta;
}
float Time::Scale() {
    return clocks.scale;
}
void Time::SetScale(float scale) {
    clocks.scale = std::max(scale, 0.f);
}
double Time::Unscaled() {
    return clocks.unscaled;
}
float Time::UnscaledDelta() {
    return clocks.unscaledDelta;
}
double Time::Real() {
    return clocks.real;
}
std::int64_t Time::Frame() {
    return clocks.frame;
}
double Time::Rested() {
    return clocks.rested;
}

std::chrono::system_clock::time_point Time::WallClock() {
    using namespace std::chrono;
    const auto& start = Engine::Current().device.virtualClock;
    return start ? *start + round<microseconds>(duration<double>(clocks.real)) : system_clock::now();
}

std::int64_t Time::UnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(WallClock().time_since_epoch()).count();
}

void Time::Reset() {
    clocks = {};
}

void Time::AddSleep(double seconds) {
    seconds = std::max(seconds, 0.0);
    clocks.restedSinceFrame += seconds;
    clocks.real += seconds;
    clocks.unscaled += seconds;
    clocks.game += seconds * clocks.scale;
    // No fixed step was due while the loop slept: they would only repeat the last. The clock stands at the last whole
    // step at or before the game's, as it would after the frames of a loop that never sleeps.
    clocks.fixed += std::floor((clocks.game - clocks.fixed + kTimeTolerance) / kFixedStep) * kFixedStep;
}

void Time::Advance(double seconds) {
    const double counted = std::min(std::max(seconds, 0.0), kLongestFrame);
    clocks.rested = std::exchange(clocks.restedSinceFrame, 0.0);
    ++clocks.frame;
    clocks.real += seconds;
    clocks.unscaled += counted;
    clocks.game += counted * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(counted);
    clocks.delta = static_cast<float>(counted * clocks.scale);
}

void Time::RunFixedSteps(const std::function<void()>& step) {
    const float frameDelta = std::exchange(clocks.delta, kFixedStep);
    while (clocks.fixed + kFixedStep <= clocks.game + kTimeTolerance) {
        clocks.fixed += kFixedStep;
        step();
    }
    clocks.delta = frameDelta;
}

}  // namespace tessaline
