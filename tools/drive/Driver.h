#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/platform/Camera.h"

namespace tessaline {

/// Runs the application with no window and no sound device, at 60 frames to the second of virtual time. Positions are
/// window pixels from the top left.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// An active object, as the `tree` command lists it.
    struct Entry {
        std::string path;
        Rect rect;
        std::optional<std::string> text, sprite;
    };

    explicit Driver(const Options& options, Device device = {});

    /// Loads the first scene and runs its first frame.
    void Start(const std::string& scene);
    /// Runs one line of the protocol and gives its line of JSON.
    std::string Execute(std::string_view line);

    /// One frame. Answers from the SDK and the web that are already under way get to arrive first; `handOut` then gives
    /// it its input, once its clocks have moved, as the window's events are.
    void Frame(const std::function<void()>& handOut = nullptr);
    /// Frames for `seconds`, as Frame runs them; a stretch in which nothing is due passes in one frame, as the window
    /// sleeps through it. One that lasts to the end of the wait is slept into the next frame, as in the window.
    void Wait(double seconds);

    // One event, then one frame.
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    /// Throws std::runtime_error when no input field has the focus.
    void Type(std::string text);

    void SetOnline(bool online);
    void Focus();
    /// As the window's minimise and its return, in a frame of their own. Out of sight, as in the window, a wait runs
    /// no frame that nothing from outside asks for.
    void SetMinimised(bool minimised);

    /// In drawing order.
    std::vector<Entry> Tree() const;
    void Shot(const std::filesystem::path& file);

    /// A seam for the tests of rest, which hold a loop that sleeps against one that never does.
    struct RestProbe {
        /// Every frame runs, as in a loop that never sleeps.
        bool neverSleeps = false;
        /// After each frame, whether a loop that sleeps would have slept through it, as at rest: not for one that it
        /// skips out of sight, where what is due is unseen.
        std::function<void(bool sleptThrough)> afterFrame;
    };
    void Probe(RestProbe probe) { probe_ = std::move(probe); }

    /// For the tests that play at other frame rates, steady or not: the length of each frame that Frame runs from
    /// here on. Wait keeps to kFrameSeconds.
    std::function<double()> frameLength;

    App app;

private:
    /// One frame, after `idle` - 1 frames in which nothing was due.
    void RunFrameAfterIdle(double idle, const std::function<void()>& handOut = nullptr);
    /// Frames until one is due, at least this one.
    double FramesUntilDue() const;

    Camera camera_;
    RestProbe probe_;
    bool minimised_ = false;
};

}  // namespace tessaline
