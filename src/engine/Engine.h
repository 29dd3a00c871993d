#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/platform/Device.h"
#include "engine/platform/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timeline.h"

namespace tessaline {

/// One run of the program, from the first scene to the end. It knows no window: time, chance and the device come in
/// through Device and RunFrame, so the same inputs give the same run. There is one at a time.
class Engine {
public:
    explicit Engine(Device runsOn);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Throws std::logic_error when none is running.
    static Engine& Current();

    /// The one `T` of this run: made on first use and destroyed after the scene, latest first. Any thread may ask.
    template <class T>
    static T& Local() {
        return *static_cast<T*>(Current().FindLocal(typeid(T), [] { return std::shared_ptr<void>(new T()); }));
    }

    /// Loads the first scene and raises afterFirstScene. Throws std::runtime_error for a missing or faulty scene.
    void Start(const std::string& sceneName);
    /// The one way a rest enters the clocks: `seconds` in which nothing was due and the loop slept. They count in
    /// Time::Rested of the next frame, never in its Delta. FramePace tells a loop how to split its time.
    void Sleep(double seconds) { Time::AddSleep(seconds); }
    /// One frame, `seconds` after the last frame or the rest since it. The clocks move, and only then does `handOut`
    /// give the frame what came from outside (the window's events, the input): whatever it sets off, a toast that
    /// starts over on the window's return included, starts from the frame's clock, never one a rest behind. The one
    /// way into a frame for the window and the driver alike.
    void RunFrame(double seconds, const std::function<void()>& handOut = nullptr);
    /// Seconds of real time until a frame is due: 0 for the next one, kNeverDue while nothing waits but for what
    /// comes from outside. In between, the loop may sleep.
    double SecondsUntilDue() const;
    /// For what waits outside the scene and the timeline: `secondsUntilDue` answers as SecondsUntilDue does.
    void AddDueCheck(std::function<double()> secondsUntilDue) { dueChecks_.push_back(std::move(secondsUntilDue)); }
    /// Blocks until the work under way outside the main thread has arrived. Virtual time would outrun it otherwise.
    void AwaitWorkUnderWay() const { onAwaitWork.Invoke(); }

    void SetFocus(bool focused) { scene.NotifyFocus(focused); }
    void SetPaused(bool paused) { scene.NotifyPause(paused); }

    Device device;
    ComponentTypes componentTypes;
    Scene scene;
    Timeline timeline;

    Event<> afterFirstScene;
    /// Right after the clocks have moved on, before anything else in the frame: for clocks of one's own, which must
    /// not lag behind when the frame hands out what ended a rest.
    Event<> onTimeAdvanced;
    /// Before the input of each frame: where replies from outside are taken in.
    Event<> onFrameStart;
    /// See AwaitWorkUnderWay. Listeners block until they have nothing under way.
    Event<> onAwaitWork;

private:
    void* FindLocal(std::type_index type, std::shared_ptr<void> (*make)());

    std::vector<std::function<double()>> dueChecks_;
    std::recursive_mutex localsLock_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> locals_;
};

}  // namespace tessaline
