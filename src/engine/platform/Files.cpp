#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace tessaline {
namespace {

namespace fs = std::filesystem;

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// 0, or the number of the error.
int WriteAndFlush(const fs::path& path, std::string_view bytes, mode_t mode) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file < 0) return errno;
    const int error = WriteAll(file, bytes) && fdatasync(file) == 0 ? 0 : errno;
    return close(file) == 0 || error ? error : errno;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void ReplaceFile(const fs::path& path, std::string_view bytes, Readers readers) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".tmp";
    unlink(temporary.c_str());  // What an earlier stop may have left.
    int error = WriteAndFlush(temporary, bytes, readers == Readers::OnlyUser ? 0600 : 0666);
    if (!error && rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (!error) return;
    unlink(temporary.c_str());
    throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || relative == "." || *relative.begin() == "..") return std::nullopt;
    return folder / relative;
}

}  // namespace tessaline
