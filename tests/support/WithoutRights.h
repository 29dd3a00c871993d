#pragma once

#include <sys/wait.h>
#include <unistd.h>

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

/// Runs `body` in a child process as that user, and gives what it returns; -1 when it does not return.
inline int WithoutRights(const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(255);
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tessaline
