#pragma once

#include <sys/resource.h>

#include <csignal>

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

}  // namespace tessaline
