#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace tessaline {

// Permissions do not bind root, so where they matter a test that runs as root acts as nobody.

constexpr uid_t kNobody = 65534;

/// The start of a shell command that runs the rest as a user whom permissions bind.
inline std::string AsUserWithoutRights() {
    return geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
}

/// Lets that user into `folder`, as its owner.
inline void HandOver(const std::filesystem::path& folder) {
    if (geteuid() != 0) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot hand over a file");
    if (lchown(folder.c_str(), kNobody, kNobody) != 0) throw std::runtime_error("cannot hand over a folder");
}

/// Runs `body` in a child process as that user, and gives what it returns. A child that cannot be made, cannot become
/// that user or does not return fails the test, and gives -1: a case that could not run has not passed.
inline int WithoutRights(const std::function<int()>& body) {
    // What the child could not do, told through a pipe, since any exit status may be the body's.
    struct Refusal {
        const char* call;
        int error;
    };
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "WithoutRights cannot make a pipe: " << std::strerror(errno);
        return -1;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(report[0]);
        if (geteuid() == 0) {
            // Without this, root's own groups would still let the child in wherever they may go.
            const char* call = setgroups(0, nullptr) != 0 ? "setgroups"
                               : setgid(kNobody) != 0     ? "setgid"
                               : setuid(kNobody) != 0     ? "setuid"
                                                          : nullptr;
            if (call) {
                const Refusal refusal{call, errno};
                _exit(write(report[1], &refusal, sizeof refusal) == sizeof refusal ? 255 : 254);
            }
        }
        close(report[1]);
        _exit(body());
    }
    const int forkError = errno;
    close(report[1]);
    if (child < 0) {
        close(report[0]);
        ADD_FAILURE() << "WithoutRights cannot fork: " << std::strerror(forkError);
        return -1;
    }
    Refusal refusal{};
    const bool refused = read(report[0], &refusal, sizeof refusal) == sizeof refusal;
    close(report[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            ADD_FAILURE() << "WithoutRights cannot wait for its child: " << std::strerror(errno);
            return -1;
        }
    }
    if (refused) {
        ADD_FAILURE() << "WithoutRights cannot become user " << kNobody << ": " << refusal.call << ": "
                      << std::strerror(refusal.error);
        return -1;
    }
    if (!WIFEXITED(status)) {
        ADD_FAILURE() << "WithoutRights' child was killed by signal " << WTERMSIG(status) << " ("
                      << strsignal(WTERMSIG(status)) << ")";
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace tessaline
