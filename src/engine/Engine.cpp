#include "engine/Engine.h"

#include <algorithm>

#include "engine/physics/Collisions.h"
#include "engine/physics/Contacts.h"
#include "engine/platform/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/ui/Input.h"

namespace tessaline {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine(Device runsOn) : device(std::move(runsOn)) {
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    Time::Reset();
    Screen::Resize(device.screenSize);
    AddEngineComponents(componentTypes);
}

Engine::~Engine() {
    while (scene.Root().ChildCount() > 0) scene.Root().Child(0).Destroy();
    timeline.Clear();
    scene.ReleaseDestroyed();
    while (true) {
        // Destroyed outside the lock: it may wait for a thread that is asking for another.
        std::shared_ptr<void> latest;
        const std::lock_guard lock(localsLock_);
        if (locals_.empty()) break;
        latest = std::move(locals_.back().second);
        locals_.pop_back();
    }
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void* Engine::FindLocal(std::type_index type, std::shared_ptr<void> (*make)()) {
    const std::lock_guard lock(localsLock_);
    for (const auto& [candidate, instance] : locals_)
        if (candidate == type) return instance.get();
    auto instance = make();
    return locals_.emplace_back(type, std::move(instance)).second.get();
}

void Engine::Start(const std::string& sceneName) {
    scene.LoadNow(sceneName);
    Guarded([this] { afterFirstScene.Invoke(); });
}

void Engine::RunFrame(double seconds, const std::function<void()>& handOut) {
    Wakeup::StartFrame();
    Time::Advance(seconds);
    Guarded([this] { onTimeAdvanced.Invoke(); });
    if (handOut) Guarded(handOut);
    Guarded([this] { onFrameStart.Invoke(); });
    Input::Current().Dispatch();
    Time::RunFixedSteps([this] {
        scene.Run(Scene::Step::Fixed);
        Collisions::Current().Update();
    });
    Contacts::Current().Update();
    scene.RunFirstFrames();
    scene.Run(Scene::Step::Frame);
    timeline.Step();
    scene.RunFirstFrames();  // Again, so that a screen opened in mid-frame is never drawn before it has set itself up.
    scene.Run(Scene::Step::Late);
    scene.Run(Scene::Step::Layout);
    timeline.EndFrame();
    scene.ReleaseDestroyed();
}

double Engine::SecondsUntilDue() const {
    if (Wakeup::IsWoken() || Input::Current().HasPending()) return 0;
    double soonest = std::min(timeline.SecondsUntilDue(), scene.SecondsUntilDue());
    for (const auto& check : dueChecks_) soonest = std::min(soonest, check());
    return std::max(soonest, 0.0);
}

}  // namespace tessaline
