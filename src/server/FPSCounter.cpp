/*
 * Counts frames and works out the current, average, lowest and highest rate, for development
 * builds; the frame pacing set on the first frame applies to all builds. OnFrame compares
 * `displayType` with `oldDisplayType` and runs the set-up for a new mode, then reads the key and
 * measures. StartBenchmark clears the figures, and StopBenchmark keeps them for the results.
 */
#include "server/FPSCounter.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Application.h"
#include "engine/platform/Time.h"
#include "engine/ui/Input.h"

namespace tessaline::VorlanFW {

using enum FPSCounter::GUIType;

EnumNames<FPSCounter::GUIType> NamesOf(FPSCounter::GUIType) {
    return {{"DisplayRunning", DisplayRunning}, {"DisplayResults", DisplayResults}, {"DisplayNothing", DisplayNothing}};
}

void FPSCounter::Describe(Fields& fields) {
    fields("interval", interval);
    fields("displayType", displayType);
    fields("gradientRange", gradientRange);
    fields("fontRun", fontRun);
    fields("fontResult", fontResult);
    fields("logo", logo);
    fields("showLogoOnResultsScreen", showLogoOnResultsScreen);
    fields("showHideButton", showHideButton);
    fields("acceptInput", acceptInput);
    fields("reset", reset);
    fields("fontShadow", fontShadow);
    fields("label", label);
    fields("instructions", instructions);
    fields("Rate", Rate);
    fields("currentFrameTime", currentFrameTime);
    fields.Action("StartBenchmark", [this] { StartBenchmark(); });
    fields.Action("StopBenchmark", [this] { StopBenchmark(); });
    fields.Action("Reset", [this] { Reset(); });
}

void FPSCounter::OnCreate() {
    instance = this;
    // Red at 0, yellow at one half and green at 1, the scale that EvaluateGradient maps a rate
    // onto.
    gradient.keys = {{0, {1, 0, 0, 1}}, {0.5f, {1, 1, 0, 1}}, {1, {0, 1, 0, 1}}};
}

void FPSCounter::OnFirstFrame() {
    Screen::SetVerticalSync(false);
    // The limits keep the cast within the range of int: -5 becomes -1 and 2000000 becomes 1000000.
    Screen::SetTargetFrameRate(static_cast<int>(std::clamp(Rate, -1.f, 1e6f)));
    if (!Application::IsDevelopmentBuild()) return;
    SetUpStyles();
    CallLater(0.5, [this] { Reset(); });  // The frames in which a scene loads would spoil the figures.
}

// GetFPS counts calls of OnFrame, so while it is running a frame has to be due at once.
double FPSCounter::NextFrameIn() const {
    return Application::IsDevelopmentBuild() && displayType == DisplayRunning ? 0 : kNeverDue;
}

void FPSCounter::OnFrame() {
    if (!Application::IsDevelopmentBuild()) return;
    // Done before the key is read, so a change made by the key is set up on the next frame.
    if (displayType != oldDisplayType) SetUpDisplayType();
    if (acceptInput && displayType != DisplayResults && Input::Current().WentDown(showHideButton))
        displayType = displayType == DisplayRunning ? DisplayNothing : DisplayRunning;

    if (displayType == DisplayNothing) return;
    if (displayType == DisplayRunning) GetFPS();
    // Clears the flag as it reads it, so setting `reset` once resets once. While nothing is
    // displayed the flag waits.
    if (std::exchange(reset, false)) Reset();
}

void FPSCounter::SetUpDisplayType() {
    if (displayType == DisplayRunning) {
        StartBenchmark();
    } else if (displayType == DisplayResults) {
        StopBenchmark();
        // A copy of the last average, which later measurements do not alter.
        avgTextGUI = avgFPSText;
    }
    oldDisplayType = displayType;
}

void FPSCounter::StartBenchmark() {
    Reset();
    SetRectsRun();
    displayType = DisplayRunning;
}

void FPSCounter::StopBenchmark() {
    SetRectsResult();
    displayType = DisplayResults;
    bigStyle.color = colorAvg = EvaluateGradient(averageFPS);
}

void FPSCounter::Reset() {
    tStamp = tStampTemp = Time::Real();
    currentFPS = averageFPS = maximumFPS = 0;
    // Starts high so that the first rate below it becomes the minimum.
    minimumFPS = 999.9f;
    totalFrameCount = tempFrameCount = 0;
}

void FPSCounter::GetFPS() {
    ++totalFrameCount;
    ++tempFrameCount;
    const double now = Time::Real();
    // A negative interval counts as 0. As equality returns too, the time that has passed is above
    // 0 in the divisions below.
    if (now - tStampTemp <= std::max(interval, 0.f)) return;

    // Frames since the last figure over the time since then: 31 frames in 0.51 seconds give 60.8.
    // The average divides all frames since Reset by all the time since Reset.
    currentFPS = static_cast<float>(tempFrameCount / (now - tStampTemp));
    averageFPS = static_cast<float>(totalFrameCount / (now - tStamp));
    minimumFPS = std::min(minimumFPS, currentFPS);
    maximumFPS = std::max(maximumFPS, currentFPS);
    tempFrameCount = 0;
    tStampTemp = now;

    currentFPSText = fmt::format("FPS {:.1f}", currentFPS);
    avgFPSText = fmt::format("{:.1f}", averageFPS);
    minFPSText = fmt::format("{:.1f}", minimumFPS);
    maxFSPText = fmt::format("{:.1f}", maximumFPS);
    bigStyle.color = colorCurrent = EvaluateGradient(currentFPS);
}

Color FPSCounter::EvaluateGradient(float f) const {
    // Maps the range onto 0 to 1: with 10 to 60, a rate of 35 gives 0.5, which is yellow. The two
    // ends must differ.
    return gradient.Evaluate((f - gradientRange.x) / (gradientRange.y - gradientRange.x));
}

}  // namespace tessaline::VorlanFW
