#include <chrono>
#include <csignal>
#include <thread>

#include "app/App.h"
#include "engine/audio/Speaker.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace tessaline {
namespace {

using Clock = std::chrono::steady_clock;

Clock::duration FrameLength() {
    return Clock::duration(std::chrono::seconds(1)) / Screen::TargetFrameRate();
}

void Play(const Options& options) {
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

    auto last = Clock::now(), due = last;
    while (!Application::IsQuitting()) {
        due = std::max(due + FrameLength(), Clock::now());
        std::this_thread::sleep_until(due);
        window.PumpEvents(app.engine);
        const auto now = Clock::now();
        app.engine.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        speaker.Update();
        window.Present();
    }
}

}  // namespace
}  // namespace tessaline

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, SIG_DFL);  // A script that starts us may have it ignored, and then SDL would not take it over.
    return tessaline::RunWithOptions(argc, argv, "Tessaline: a 5 x 5 merge puzzle.", tessaline::Play);
}
