/*
 * Runs the game without a window, one frame at a time, on a virtual clock. Input and focus changes
 * are handed to a frame as a callback, so each takes effect inside the engine's own frame. Frame
 * and Wait both advance through RunFrameAfterIdle, but Wait folds idle stretches into single
 * frames.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cmath>

#include "engine/FramePace.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"

namespace tessaline {
namespace {

Device Windowless(Device device, const Options& options) {
    if (options.size) device.screenSize = *options.size;
    if (!device.virtualClock) device.virtualClock = std::chrono::system_clock::now();
    return device;
}

// Depth first, parents before children; an inactive object hides its whole subtree.
void List(SceneObject& object, std::vector<Driver::Entry>& entries) {
    if (!object.IsActive()) return;
    // Filled in before the recursion below, which can grow the vector and leave this reference
    // dangling.
    Driver::Entry& entry = entries.emplace_back();
    entry.path = object.Path();
    entry.rect = Screen::WorldToPixels().Bounds(object.WorldBounds());
    if (const auto text = object.GetComponent<Text>(); text && text->IsRunning()) entry.text = text->GetText();
    if (const auto image = object.GetComponent<Image>(); image && image->IsRunning() && image->GetSprite())
        entry.sprite = image->GetSprite()->Path();
    for (int i = 0; i < object.ChildCount(); ++i) List(object.Child(i), entries);
}

}  // namespace

Driver::Driver(const Options& options, Device device) : app(options, Windowless(std::move(device), options)) {}

void Driver::Start(const std::string& scene) {
    app.Start(scene);
    Frame();
}

void Driver::Frame(const std::function<void()>& handOut) {
    if (Application::IsQuitting()) return;
    app.engine.AwaitWorkUnderWay();
    RunFrameAfterIdle(1, handOut);
    if (probe_.afterFrame) probe_.afterFrame(false);
}

void Driver::Wait(double seconds) {
    bool first = true;
    // Rounded up to whole frames; the tolerance keeps a rounding error from adding one. With 10
    // frames to go, the first takes 1 and leaves 9. If the next is due in 4, one frame covers them
    // and leaves 5; if the one after is due in 8, the last 5 are slept and no frame runs for them.
    for (auto frames = std::ceil((seconds - kTimeTolerance) / kFrameSeconds); frames > 0; first = false) {
        if (Application::IsQuitting()) return;
        app.engine.AwaitWorkUnderWay();
        // The frames in which nothing would be due pass as one, which lands on the frame that would come first. The
        // first frame runs whatever is due, as it takes in what the caller changed since the last one.
        const double idle = FramesUntilDue();
        const double span = first || probe_.neverSleeps ? 1 : idle;
        // A stretch that nothing ends before the wait does is slept through, into the frame that comes next: there the
        // window hands out the input that wakes it.
        if (span > frames) return app.engine.Sleep(frames * kFrameSeconds);
        RunFrameAfterIdle(span);
        frames -= span;
        // True marks a frame that would have been skipped had the probe not forbidden sleeping.
        if (probe_.afterFrame) probe_.afterFrame(probe_.neverSleeps && idle > 1 && !minimised_);
    }
}

double Driver::FramesUntilDue() const {
    const double due = FramePace::Rest(app.engine.SecondsUntilDue(), !minimised_);
    // Rounded up, so the frame does not run before the work is due, and at least 1, so that Wait
    // always makes progress.
    return std::max(std::ceil((due - kTimeTolerance) / kFrameSeconds), 1.0);
}

void Driver::RunFrameAfterIdle(double idle, const std::function<void()>& handOut) {
    // `idle` counts the frame to be run: 1 means no rest, 4 means three frames of rest and then
    // one. A custom `frameLength` changes only the frame that runs, not the rest.
    const double length = frameLength ? frameLength() : kFrameSeconds, rested = (idle - 1) * kFrameSeconds;
    const FramePace::Frame frame = FramePace::After(length + rested, rested, length);
    app.engine.Sleep(frame.slept);
    app.engine.RunFrame(frame.seconds, handOut);
}

void Driver::Down(Vec2 position) {
    Frame([position] {
        // Moved first, so that the press lands at the new position within the same frame.
        Input::Current().Move(position);
        Input::Current().Press();
    });
}

void Driver::Move(Vec2 position) {
    Frame([position] { Input::Current().Move(position); });
}

void Driver::Up() {
    Frame([] { Input::Current().Release(); });
}

void Driver::Type(std::string text) {
    const auto selected = Input::Current().Selected();
    if (!selected || !selected->GetComponent<InputField>()) throw std::runtime_error("no input field has the focus");
    // Capturing by reference relies on the frame running the callback before it returns.
    Frame([&text] { Input::Current().Type(std::move(text)); });
}

// Runs no frame itself, unlike the input methods.
void Driver::SetOnline(bool online) {
    app.engine.device.reachability = online ? Reachability::LocalArea : Reachability::None;
}

void Driver::Focus() {
    Frame([this] { app.engine.SetFocus(true); });
}

void Driver::SetMinimised(bool minimised) {
    Frame([this, minimised] {
        // Set inside the frame, together with the engine's pause; later waits read it to work out
        // how long to rest.
        minimised_ = minimised;
        app.engine.SetPaused(minimised);
    });
}

std::vector<Driver::Entry> Driver::Tree() const {
    std::vector<Entry> entries;
    for (SceneObject* layer : LayersInDrawingOrder()) List(*layer, entries);
    return entries;
}

void Driver::Shot(const std::filesystem::path& file) {
    camera_.SavePng(file);
}

}  // namespace tessaline
