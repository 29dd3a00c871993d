#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/scene/Geometry.h"

namespace tessaline {

/// The command line, shared by the game and the driver.
struct Options {
    struct Address {
        std::string host;
        int port;
    };

    /// Empty for the user's own.
    std::filesystem::path dataDir;
    /// The folder that the run keeps its files in: dataDir, or else the user's own.
    std::filesystem::path DataFolder() const;
    std::optional<Vec2i> size;
    std::string scene = "Game";
    std::optional<std::uint64_t> seed;
    std::optional<Address> backend;
    bool offline = false;
};

/// Reads the command line and runs `program` with it. Returns the exit status: --help and --version are answered here,
/// and a bad option or an error from the program gets one line on standard error.
int RunWithOptions(int argc, const char* const* argv, const std::string& description, void (*program)(const Options&));

}  // namespace tessaline
