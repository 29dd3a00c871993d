#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tessaline {

/// None when there is no file at `path`. Throws std::system_error for one that is there but cannot be read, which is
/// not the same: a save that cannot be read must not be taken for a missing one and written over.
std::optional<std::string> ReadFileIfThere(const std::filesystem::path& path);
/// None when `path` is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class Readers { Anyone, OnlyUser };

/// Writes a temporary file of this writer's own, flushes it, renames it and flushes the folder, so that `path` is whole
/// or untouched wherever the program stops, and stays so through a power cut once this has returned (unless the folder
/// cannot be flushed, which is logged). Makes missing folders, and clears what writers that were stopped in mid-write
/// left. A link stays one: the file it leads to is replaced, in that file's own folder, and one that leads nowhere
/// makes no file. Throws std::system_error when `path` was not replaced.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes, Readers readers = Readers::Anyone);

/// Makes the folder if it is missing, and checks that files can be made in it. Throws std::runtime_error, saying why.
void MakeUsableFolder(const std::filesystem::path& folder);

/// `name` joined to `folder`, for a name from outside: none when it is empty or absolute, or leaves the folder.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder, std::string_view name);

}  // namespace tessaline
