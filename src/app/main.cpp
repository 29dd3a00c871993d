#include <chrono>
#include <csignal>
#include <thread>

#include "app/App.h"
#include "engine/audio/Speaker.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"

namespace tessaline {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / 60);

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
        due = std::max(due + kFrame, Clock::now());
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
    return tessaline::RunWithOptions(argc, argv, "Tessaline: a 5 x 5 merge puzzle.", tessaline::Play);
}
