#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include "app/App.h"
#include "app/DataFolderClaim.h"
#include "engine/FramePace.h"
#include "engine/audio/Speaker.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Wakeup.h"

namespace tessaline {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration FrameLength() {
    return Clock::duration(std::chrono::seconds(1)) / Screen::TargetFrameRate();
}

double Seconds(Clock::duration span) {
    return std::chrono::duration<double>(span).count();
}

void Play(const Options& options) {
    const DataFolderClaim claim(options);
    Window window(Application::ProductName(), options.size);
    Device device;
    window.Describe(device);
    App app(options, device);
    app.Start(options.scene);
    app.engine.RunFrame(0);
    window.Present();

    // After the first picture, which need not wait for either.
    window.SetIcon("Images/UI/icon");
    Speaker speaker;

    auto last = Clock::now(), slot = last;
    while (!Application::IsQuitting()) {
        // Awake, a frame in every slot; at rest, none until something is due, the user acts or a thread wakes us.
        const auto asked = Clock::now();
        const double due = std::min(FramePace::Rest(app.engine.SecondsUntilDue(), window.IsInSight()),
                                    FramePace::Rest(speaker.SecondsUntilDue(), true));
        slot = std::max(slot + FrameLength(), Clock::now());
        std::this_thread::sleep_until(slot);
        double rested = 0;
        if (const double rest = due - Seconds(Clock::now() - asked); rest > 0) {
            const auto before = Clock::now();
            speaker.BeforeSleep(rest);  // Within the rest, whose time it takes.
            window.Sleep(std::max(rest - Seconds(Clock::now() - before), 0.0));
            slot = Clock::now();
            rested = Seconds(slot - before);
        }
        const auto now = Clock::now();
        const auto frame = FramePace::After(Seconds(now - std::exchange(last, now)), rested, Seconds(FrameLength()));
        app.engine.Sleep(frame.slept);
        app.engine.RunFrame(frame.seconds, [&] { window.PumpEvents(app.engine); });
        speaker.Update();
        if (window.IsInSight()) window.Present();
    }
}

}  // namespace
}  // namespace tessaline

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, SIG_DFL);  // A script that starts us may have it ignored, and then SDL would not take it over.
    return tessaline::RunWithOptions(argc, argv, "Tessaline: a 5 x 5 merge puzzle.", tessaline::Play);
}
