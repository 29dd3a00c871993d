#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include <csignal>

#include "engine/platform/Log.h"
#include "support/TemporaryFolder.h"
#include "support/WithoutRights.h"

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

TEST(Files, TwoProgramsWritingOneFileNeverFailEachOther) {
    const TemporaryFolder folder;
    constexpr int kWrites = 300;
    std::vector<pid_t> writers;
    for (const char* text : {"first", "second"}) {
        const pid_t writer = fork();
        if (writer == 0) {
            int failures = 0;
            for (int i = 0; i < kWrites; ++i) {
                try {
                    ReplaceFile(folder / "save", text);
                } catch (const std::system_error&) {
                    ++failures;
                }
            }
            _exit(std::min(failures, 100));
        }
        writers.push_back(writer);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failures: " << WEXITSTATUS(status);
    }
    EXPECT_TRUE(ReadFile(folder / "save") == "first" || ReadFile(folder / "save") == "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, WhatAStoppedWriterLeftGoesAndALiveOnesStays) {
    const TemporaryFolder folder;
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string live = fmt::format("save.{}-0.tmp", getppid());
    for (const std::string& name : {fmt::format("save.{}-3.tmp", gone), std::string("save.tmp"), live})
        ReplaceFile(folder / name, "half");
    ReplaceFile(folder / "save", "whole");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"save", live}));
}

TEST(Files, AFileThatIsThereButCannotBeReadIsNotAMissingOne) {
    const TemporaryFolder folder;
    ReplaceFile(folder / "save", "whole");
    std::filesystem::create_directory(folder / "folder");
    std::filesystem::permissions(folder / "save", std::filesystem::perms::none);
    HandOver(folder.Path());
    const int outcome = WithoutRights([&] {
        const auto throws = [](const std::filesystem::path& path) {
            try {
                ReadFileIfThere(path);
                return false;
            } catch (const std::system_error&) {
                return true;
            }
        };
        return (!ReadFileIfThere(folder / "missing") && !ReadFileIfThere(folder / "missing/inside") ? 0 : 1) |
               (throws(folder / "save") && throws(folder / "folder") ? 0 : 2) | (!ReadFile(folder / "save") ? 0 : 4);
    });
    EXPECT_EQ(outcome, 0);
    // The bytes as they are read, not as many as the size said: this one's size is 0.
    EXPECT_THAT(ReadFile("/proc/self/status").value(), testing::HasSubstr("Pid:"));
}

TEST(Files, AFolderThatCannotBeFlushedAfterTheRenameIsNoFailedWrite) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder / "blind");
    HandOver(folder.Path());
    std::filesystem::permissions(folder / "blind",
                                 std::filesystem::perms::owner_write | std::filesystem::perms::owner_exec);
    const int outcome = WithoutRights([&] {
        std::string warning;
        const Log::Subscription log([&](const LogMessage& message) { warning += message.text; });
        try {
            ReplaceFile(folder / "blind/save", "whole");
        } catch (const std::system_error&) {
            return 1;
        }
        return warning.find("could not be flushed") == std::string::npos ? 2 : 0;
    });
    EXPECT_EQ(outcome, 0);
    std::filesystem::permissions(folder / "blind", std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(folder / "blind/save"), "whole");
}

TEST(Files, ANameFromOutsideStaysInsideItsFolder) {
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "/etc/passwd"})
        EXPECT_FALSE(PathInside("data", name)) << name;
    EXPECT_EQ(PathInside("data", "a/../b/..c"), "data/b/..c");
}

}  // namespace
}  // namespace tessaline
