#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Device.h"

union SDL_Event;

namespace tessaline {

class Engine;

/// The desktop window: the engine's real eyes and hands.
class Window {
public:
    /// Without a size, a phone's, or less on a small desktop. Throws std::runtime_error when there is no display.
    Window(const std::string& title, std::optional<Vec2i> size);
    ~Window();

    /// Fills in what the window knows: the size, the density and how to open an address.
    void Describe(Device& device) const;
    /// Takes the sprite at a resource path.
    void SetIcon(std::string_view sprite);

    /// Hands the user's input to the engine. Closing the window, SIGINT and SIGTERM ask it to quit.
    void PumpEvents(Engine& engine);
    /// Waits for `seconds`, at most a day, or for ever when they are kNeverDue, unless input, a change to the window or
    /// Wakeup::Wake ends the wait first. What ended it stays in the queue for PumpEvents, which the frame runs once its
    /// clocks have moved over the wait.
    void Sleep(double seconds);
    /// Neither minimised nor hidden. Out of sight the game is paused, and the loop neither draws nor wakes for what
    /// is due.
    bool IsInSight() const;
    /// Draws the scene, unless nothing visible has changed.
    void Present();

private:
    struct Interior;

    void Handle(const SDL_Event& event, Engine& engine);

    std::unique_ptr<Interior> interior_;
};

}  // namespace tessaline
