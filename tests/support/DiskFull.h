#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>

namespace tessaline {

/// While one lives, no file of this process can grow: every write fails as it would on a full disk.
class DiskFull {
public:
    DiskFull() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit none{0, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    DiskFull(const DiskFull&) = delete;
    ~DiskFull() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int);
};

/// A small file system of its own, mounted on a folder, that can be filled: its writes then fail as a full disk's do,
/// with ENOSPC. Mounting takes root; where it cannot be done, Refused says why, for the test to skip.
class SmallDisk {
public:
    explicit SmallDisk(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::create_directories(folder_);
        if (mount("tessaline-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") != 0)
            refused_ = "a small file system to fill cannot be mounted here (" + std::string(std::strerror(errno)) +
                       "); that takes root";
    }
    SmallDisk(const SmallDisk&) = delete;
    ~SmallDisk() { Unmount(); }

    /// Empty once it is mounted.
    const std::string& Refused() const { return refused_; }
    /// Takes all the room that is left.
    void Fill() const {
        const int file = open(Filler().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        for (std::size_t size = block.size(); size > 0; size /= 2)
            while (write(file, block.data(), size) > 0) {
            }
        close(file);
    }
    void Free() const { unlink(Filler().c_str()); }
    /// As a drive is taken away: what was on it is gone, and the folder is left empty.
    void Unmount() {
        if (refused_.empty() && umount2(folder_.c_str(), MNT_DETACH) == 0) refused_ = "it is not mounted";
    }

private:
    std::filesystem::path Filler() const { return folder_ / ".filler"; }

    std::filesystem::path folder_;
    std::string refused_;
};

}  // namespace tessaline
