#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Device.h"

namespace tessaline {

class Engine;

/// The desktop window: the engine's real eyes and hands.
class Window {
public:
    /// Without a size, a phone's, or less on a small desktop. Throws std::runtime_error when there is no display.
    Window(const std::string& title, std::optional<Vec2i> size);
    ~Window();

    /// The user's own persistent data folder.
    static std::filesystem::path UserDataFolder();

    /// Fills in what the window knows: the size, the density and how to open an address.
    void Describe(Device& device) const;
    /// Takes the sprite at a resource path.
    void SetIcon(std::string_view sprite);

    /// Hands the user's input to the engine. Closing the window, SIGINT and SIGTERM ask it to quit.
    void PumpEvents(Engine& engine);
    /// Draws the scene, unless nothing visible has changed.
    void Present();

private:
    struct Interior;

    std::unique_ptr<Interior> interior_;
};

}  // namespace tessaline
