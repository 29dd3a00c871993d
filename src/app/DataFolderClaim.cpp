#include "app/DataFolderClaim.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "engine/platform/Files.h"
#include "framework/data/SaveFiles.h"

namespace tessaline {

DataFolderClaim::DataFolderClaim(const Options& options) {
    const std::filesystem::path folder = options.DataFolder();
    try {
        MakeUsableFolder(folder);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error((options.dataDir.empty() ? "" : "--data-dir: ") + std::string(error.what()));
    }
    const std::string lockPath = SaveFiles::Lock(folder);
    const auto refuse = [&](int error) {
        // The file holds nothing, so removing it loses nothing, and the next start makes one of the player's own.
        return std::runtime_error(
            fmt::format("cannot lock {}: {}; once no copy of the game is running, remove it and start again", lockPath,
                        std::generic_category().message(error)));
    };
    lock_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs only a descriptor that reads, and reading is all that a lock made read-only, or left behind by a run
    // as root, allows. Writing is tried first, as some network file systems lock only what is open for it.
    if (lock_ < 0) lock_ = open(lockPath.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (lock_ < 0) throw refuse(errno);
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(lock_);
        if (error == EWOULDBLOCK)
            throw std::runtime_error(
                fmt::format("another copy of the game is using {}; close it first", folder.string()));
        throw refuse(error);
    }
    try {
        SaveFiles::CheckReadable(folder);
    } catch (...) {
        close(lock_);
        throw;
    }
}

DataFolderClaim::~DataFolderClaim() {
    close(lock_);
}

}  // namespace tessaline
