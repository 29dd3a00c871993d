#include "drive/Driver.h"

#include <algorithm>
#include <cmath>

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

void List(SceneObject& object, std::vector<Driver::Entry>& entries) {
    if (!object.IsActive()) return;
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
    app.engine.Settle();
    RunFrames(1, handOut);
    if (afterFrame) afterFrame(false);
}

void Driver::Wait(double seconds) {
    auto frames = std::ceil((seconds - kTimeTolerance) / kFrameSeconds);
    // The first frame takes in whatever the caller changed since the last one.
    if (!neverSleeps && frames-- > 0) Frame();
    while (frames > 0) {
        if (Application::IsQuitting()) return;
        app.engine.Settle();
        // The frames in which nothing would be due pass as one, which lands on the frame that would come first. A
        // stretch that nothing ends before the wait does is slept through, into the frame that comes next: there the
        // window hands out the input that wakes it.
        const double due = app.engine.SecondsUntilDue();
        const double span = std::max(std::ceil((due - kTimeTolerance) / kFrameSeconds), 1.0);
        if (neverSleeps) {
            RunFrames(1);
            if (afterFrame) afterFrame(span > 1);
            --frames;
            continue;
        }
        if (span > frames) return app.engine.Sleep(frames * kFrameSeconds);
        RunFrames(span);
        if (afterFrame) afterFrame(false);
        frames -= span;
    }
}

void Driver::RunFrames(double span, const std::function<void()>& handOut) {
    app.engine.RunFrame(kFrameSeconds, (span - 1) * kFrameSeconds, handOut);
}

void Driver::Down(Vec2 position) {
    Frame([position] {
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
    Frame([&text] { Input::Current().Type(std::move(text)); });
}

void Driver::SetOnline(bool online) {
    app.engine.device.reachability = online ? Reachability::LocalArea : Reachability::None;
}

void Driver::Focus() {
    Frame([this] { app.engine.SetFocus(true); });
}

void Driver::SetMinimised(bool minimised) {
    Frame([this, minimised] { app.engine.SetPaused(minimised); });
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
