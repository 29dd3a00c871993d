#pragma once

#include <filesystem>

// Caches and bundles share the data folder with the game's own files, under names that a server has a say in.

namespace tessaline {

/// For the rest of the run, no cache or bundle can have a path that begins like `path`. That covers what lies inside a
/// folder, and the temporary file beside a save.
void ReserveFile(const std::filesystem::path& path);

bool IsReservedFile(const std::filesystem::path& path);

}  // namespace tessaline
