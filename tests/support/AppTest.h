#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>

#include "drive/Driver.h"
#include "engine/platform/Log.h"
#include "support/TemporaryFolder.h"

namespace tessaline {

/// The real application under the driver, with a data folder of its own. An exception that the engine logs fails the
/// test unless the test takes it with TakeErrors.
class AppTest : public testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    /// Builds the application without starting it, so that the stand-ins can be set up; Launch then starts it.
    void Prepare();
    /// Starts a scene: the game's, one of tests/support/assets/Scenes, or "Blank" for a bare canvas. Stops the
    /// application first if it is running, so a second call is a restart with the same data folder.
    void Launch(const std::string& scene = "Game");
    void Quit();

    /// Puts a file among the resources, in front of the game's own.
    void AddAsset(const std::string& fileName, std::string_view bytes);
    /// A copy of a template given as JSON, under "Canvas".
    SceneObject& Spawn(std::string_view json);

    void Wait(double seconds) { driver->Wait(seconds); }
    void Frames(int count = 1);
    /// Runs frames until `condition` holds. False when it has not within `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The front-most active object whose path ends with `path`, such as "BG/StartBtn"; none when there is none.
    Handle<SceneObject> Shown(std::string_view path) const;
    /// Like Shown, but throws when there is none.
    SceneObject& Get(std::string_view path) const;
    std::string TextOf(std::string_view path) const;
    /// The middle of an object, in pixels.
    static Vec2 PixelOf(const SceneObject& object);

    void Tap(Vec2 pixel);
    void Tap(std::string_view path) { Tap(PixelOf(Get(path))); }
    /// Presses, moves in a few steps, and releases.
    void Drag(Vec2 from, Vec2 to);

    /// Everything logged so far.
    std::vector<std::string> LogLines() const;
    /// The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors();

    TemporaryFolder dataFolder;
    /// Read by Prepare and Launch.
    Options options;
    Device device;
    /// Called with every driver that Prepare makes.
    std::function<void(Driver&)> onPrepare;

private:
    mutable std::mutex logLock_;
    std::vector<std::string> lines_;
    std::vector<LogMessage> errors_;
    Log::Subscription subscription_;
    TemporaryFolder assets_;
    bool started_ = false;

protected:
    std::unique_ptr<Driver> driver;
};

}  // namespace tessaline
