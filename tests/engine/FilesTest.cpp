#include "engine/platform/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/TemporaryFolder.h"

namespace tessaline {
namespace {

TEST(Files, AWriteThatFailsAtAnyByteLeavesTheOldFileWhole) {
    const TemporaryFolder folder;
    const std::string next = "the new content";
    ReplaceFile(folder / "save", "old");

    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    for (rlim_t room = 0; room <= next.size(); ++room) {
        const rlimit limit{room, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        bool failed = false;
        try {
            ReplaceFile(folder / "save", next);
        } catch (const std::system_error&) {
            failed = true;
        }
        setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_EQ(failed, room < next.size());
        EXPECT_EQ(ReadFile(folder / "save"), failed ? "old" : next);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
    }
    std::signal(SIGXFSZ, handler);
}

TEST(Files, ANameFromOutsideStaysInsideItsFolder) {
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "/etc/passwd"})
        EXPECT_FALSE(PathInside("data", name)) << name;
    EXPECT_EQ(PathInside("data", "a/../b/..c"), "data/b/..c");
}

}  // namespace
}  // namespace tessaline
