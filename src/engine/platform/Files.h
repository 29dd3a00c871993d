#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaline {

/// None when `path` is not a regular file or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class Readers { Anyone, OnlyUser };

/// Writes a temporary file, flushes it and renames it, so that `path` is whole or untouched wherever the program
/// stops. Makes missing folders. Throws std::system_error.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Readers readers = Readers::Anyone);

/// `name` joined to `folder`, for a name from outside: none when it is empty or absolute, or leaves the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace tessaline
