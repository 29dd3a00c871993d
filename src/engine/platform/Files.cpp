#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/platform/Log.h"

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

/// Each writer's own, so that two programs on one folder never take each other's: the name, the process, a count.
fs::path TemporaryFor(const fs::path& path) {
    static std::atomic<unsigned> written = 0;
    return path.string() + "." + std::to_string(getpid()) + "-" + std::to_string(written++) + ".tmp";
}

/// What a writer that was stopped in mid-write left of `path`'s temporary files, recognised by a process that is gone.
void RemoveLeftovers(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".";
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(path.parent_path().empty() ? "." : path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        pid_t writer = 0;
        const auto [end, failure] = std::from_chars(rest.data(), rest.data() + rest.size(), writer);
        const bool gone = failure != std::errc() || *end != '-' || (kill(writer, 0) != 0 && errno == ESRCH);
        if (gone) unlink(entry.path().c_str());
    }
}

/// "cannot write `path`", naming what it leads to when it is a link.
std::string CannotWrite(const fs::path& path) {
    std::error_code notALink;
    const fs::path to = fs::read_symlink(path, notALink);
    return notALink ? "cannot write " + path.string()
                    : fmt::format("cannot write {}, a link to {}", path.string(), to.string());
}

/// The file that a write to `path` replaces: the one a link leads to, through every link on the way, so that the link
/// stays one. A link that leads nowhere is never followed to make a file, as its drive may only be away for now.
fs::path WhereWritten(const fs::path& path) {
    if (struct stat link{}; lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
    std::unique_ptr<char, decltype(&free)> target(realpath(path.c_str(), nullptr), &free);
    if (!target) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), CannotWrite(path));
    }
    return target.get();
}

/// So that a rename that has returned outlasts a power cut.
int FlushFolder(const fs::path& folder) {
    const int directory = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0) return errno;
    const int error = fsync(directory) == 0 || errno == EINVAL ? 0 : errno;  // EINVAL: it cannot be flushed.
    close(directory);
    return error;
}

}  // namespace

std::optional<std::string> ReadFileIfThere(const fs::path& path) {
    const auto fail = [&](int error) -> std::optional<std::string> {
        throw std::system_error(error, std::generic_category(), "cannot read " + path.string());
    };
    const int file = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // A pipe would block the open.
    if (file < 0) {
        const int error = errno;
        // A link to what is not there now, such as a drive that is not mounted, is no missing file.
        if (struct stat link{}; error == ENOENT && lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            std::error_code unknown;
            throw std::system_error(
                error, std::generic_category(),
                fmt::format("cannot read {}, a link to {}", path.string(), fs::read_symlink(path, unknown).string()));
        }
        return error == ENOENT || error == ENOTDIR ? std::nullopt : fail(error);
    }
    if (struct stat status{}; fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        return fail(S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
    }
    // Whatever the file holds when it is read, not what its size said a moment before.
    std::string bytes;
    int error = 0;
    char block[1 << 14];
    for (ssize_t count; (count = read(file, block, sizeof block)) != 0;) {
        if (count > 0) {
            bytes.append(block, count);
        } else if (errno != EINTR) {
            error = errno;
            break;
        }
    }
    close(file);
    return error ? fail(error) : std::optional(std::move(bytes));
}

std::optional<std::string> ReadFile(const fs::path& path) {
    try {
        return ReadFileIfThere(path);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

void ReplaceFile(const fs::path& path, std::string_view bytes, Readers readers) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The temporary file goes beside the file it replaces, as a rename cannot leave its file system.
    const fs::path file = WhereWritten(path);
    RemoveLeftovers(file);
    const fs::path temporary = TemporaryFor(file);
    int error = WriteAndFlush(temporary, bytes, readers == Readers::OnlyUser ? 0600 : 0666);
    if (!error && rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error) {
        unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), CannotWrite(path));
    }
    // The file is whole and in place, so this is no failed write: only its surviving a power cut is in doubt.
    if (const int unflushed = FlushFolder(file.parent_path()))
        Log::Warning(fmt::format("{} is written, but its folder could not be flushed: {}", path.string(),
                                 std::generic_category().message(unflushed)));
}

void MakeUsableFolder(const fs::path& folder) {
    const auto refuse = [&](const std::string& why) {
        throw std::runtime_error("cannot keep files in " + folder.string() + ": " + why);
    };
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) refuse(error.message());
    if (!fs::is_directory(folder, error)) refuse("it is not a folder");
    // Only writing tells: permissions do not bind every user, and some file systems take no files.
    const fs::path probe = TemporaryFor(folder / ".probe");
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0) refuse("no file can be made there (" + std::generic_category().message(errno) + ")");
    close(file);
    unlink(probe.c_str());
}

std::optional<fs::path> PathInside(const fs::path& folder, std::string_view name) {
    if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path relative = fs::path(name).lexically_normal();
    if (relative.is_absolute() || relative == "." || *relative.begin() == "..") return std::nullopt;
    return folder / relative;
}

}  // namespace tessaline
