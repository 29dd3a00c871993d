#include "app/DataFolderClaim.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>

#include "framework/data/SaveFiles.h"

namespace tessaline {

DataFolderClaim::DataFolderClaim(const std::filesystem::path& folder) {
    const std::string lockPath = SaveFiles::Lock(folder);
    lock_ = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock_ < 0) {
        throw std::runtime_error(fmt::format("cannot lock {}: {}", lockPath, std::generic_category().message(errno)));
    }
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(lock_);
        if (error == EWOULDBLOCK)
            throw std::runtime_error(
                fmt::format("another copy of the game is using {}; close it first", folder.string()));
        throw std::runtime_error(fmt::format("cannot lock {}: {}", lockPath, std::generic_category().message(error)));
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
