#include "support/WithoutRights.h"

#include <grp.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <csignal>

namespace tessaline {
namespace {

TEST(WithoutRights, GivesWhatTheBodyReturnsAndFailsTheTestWhenItDoesNotReturn) {
    EXPECT_EQ(WithoutRights([] { return 7; }), 7);
    EXPECT_NONFATAL_FAILURE(WithoutRights([] { return raise(SIGKILL); }), "killed by signal 9");
}

TEST(WithoutRights, TheBodyRunsAsAUserWithoutRightsOrGroups) {
    if (geteuid() != 0) GTEST_SKIP() << "only root has rights to drop";
    // From root with supplementary groups, as root often has; in a process of its own, whose groups can change.
    const pid_t root = fork();
    if (root == 0) {
        const gid_t groups[] = {0, 4};
        if (setgroups(std::size(groups), groups) != 0) _exit(3);
        _exit(WithoutRights([] {
            if (geteuid() != kNobody || getegid() != kNobody) return 1;
            return getgroups(0, nullptr) == 0 ? 0 : 2;
        }));
    }
    int status = -1;
    waitpid(root, &status, 0);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
}

}  // namespace
}  // namespace tessaline
