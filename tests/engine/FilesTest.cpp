/*
 * Checks that replacing a file is all or nothing: afterwards the path holds the old content or the
 * new, never a part. The tests bring about real failures, with a file size limit, competing
 * processes, links that lead nowhere and folders without rights, and then look at what is left in
 * the folder. Where permissions matter, the folder is handed over and the body runs through
 * WithoutRights, which brings back a number that is 0 when all went as expected.
 */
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
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error code that can become an exception.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    // The new text has 15 bytes, so rooms 0 to 14 cut it at each byte and must fail, and room 15
    // just holds it. Success comes last, so each failing round still starts from "old".
    for (rlim_t room = 0; room <= next.size(); ++room) {
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again.
        const rlimit limit{room, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
        bool failed = false;
        try {
            ReplaceFile(folder / "save", next);
        } catch (const std::system_error&) {
            failed = true;
        }
        // The limit covers every file of the process, so it is lifted before the expectations,
        // whose report may go to a file too.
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
            // _exit skips the destructors and exit handlers the child inherited, so its copy of
            // the folder object clears nothing away under the other writer. The cap is there
            // because an exit status keeps 8 bits: 256 failures would read as 0.
            _exit(std::min(failures, 100));
        }
        writers.push_back(writer);
    }
    for (const pid_t writer : writers) {
        int status = 0;
        waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failures: " << WEXITSTATUS(status);
    }
    // Which writer comes last is left open, but its text must be whole.
    EXPECT_TRUE(ReadFile(folder / "save") == "first" || ReadFile(folder / "save") == "second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, WhatAStoppedWriterLeftGoesAndALiveOnesStays) {
    const TemporaryFolder folder;
    // Once waited for, the child has left behind a process id that belongs to no running writer.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    waitpid(gone, nullptr, 0);
    const std::string live = fmt::format("save.{}-0.tmp", getppid());
    for (const std::string& name : {fmt::format("save.{}-3.tmp", gone), std::string("save.tmp"), live})
        ReplaceFile(folder / name, "half");
    // This write does the clearing up. The names with the ended process's id and with no id must
    // go; the one with the parent's id stays, because that process still runs and could be in the
    // middle of a write.
    ReplaceFile(folder / "save", "whole");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"save", live}));
}

// Sorted, because a directory is listed in no particular order.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST(Files, ALinkStaysALinkAndWhatItLeadsToIsReplacedInItsOwnFolder) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path data = folder / "data", synced = folder / "synced/deeper", link = data / "save";
    ReplaceFile(synced / "save", "old");
    fs::create_directory(data);
    fs::create_symlink("../synced/deeper/save", data / "hop");
    fs::create_directory_symlink("synced/deeper", folder / "linked");
    // Relative targets count from data, where the link lies: "../linked/save" goes through linked
    // to synced/deeper/save.
    const std::pair<const char*, std::string> cases[] = {
        {"absolute", synced / "save"},
        {"relative", "../synced/deeper/save"},
        {"to a link", "hop"},
        {"through a linked folder", "../linked/save"},
    };
    for (const auto& [what, to] : cases) {
        SCOPED_TRACE(what);
        fs::create_symlink(to, link);
        // The text differs in each round, so a write that changed nothing would show.
        ReplaceFile(link, what);
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(fs::read_symlink(link), to);
        EXPECT_EQ(ReadFile(synced / "save"), what);
        EXPECT_EQ(NamesIn(synced), std::vector<std::string>{"save"}) << "no temporary file left";
        EXPECT_EQ(NamesIn(data), (std::vector<std::string>{"hop", "save"}));
        fs::remove(link);
    }
}

TEST(Files, AWriteThroughALinkThatCannotLandLeavesTheLinkAndWhereItLeads) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path link = folder / "data/save", synced = folder / "synced";
    ReplaceFile(synced / "kept", "old");
    fs::create_directories(folder / "read-only");
    ReplaceFile(folder / "read-only/save", "old");
    fs::create_directory(folder / "data");
    fs::create_symlink("loop", folder / "data/loop");
    const std::pair<const char*, std::string> cases[] = {
        {"to a drive that is not mounted now", folder / "unmounted/save"},
        {"to a file that is gone", synced / "gone"},
        {"to itself", "loop"},
        {"to a folder that takes no files", folder / "read-only/save"},
    };
    HandOver(folder.Path());
    // Without the right to write, no temporary file can be made beside "save", while "save" itself
    // can still be read.
    fs::permissions(folder / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    for (const auto& [what, to] : cases) {
        SCOPED_TRACE(what);
        fs::create_symlink(to, link);
        // 0 is an error that names both the link and its target, 1 is no error at all, 2 is an
        // error with another message.
        const int outcome = WithoutRights([&] {
            try {
                ReplaceFile(link, "new");
                return 1;
            } catch (const std::system_error& error) {
                return std::string_view(error.what()).find("save, a link to " + to) == std::string::npos ? 2 : 0;
            }
        });
        EXPECT_EQ(outcome, 0);
        EXPECT_EQ(fs::read_symlink(link), to);
        // A plain path gets its missing folders made, as synced was above. Through a link that
        // must not happen, or the save would land in a new folder where the drive belongs.
        EXPECT_FALSE(fs::exists(folder / "unmounted"));
        EXPECT_EQ(NamesIn(synced), std::vector<std::string>{"kept"});
        EXPECT_EQ(NamesIn(folder / "read-only"), std::vector<std::string>{"save"});
        EXPECT_EQ(ReadFile(folder / "read-only/save"), "old");
        fs::remove(link);
    }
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
        // Each expectation has its own bit, so a result of 5 means that the first and the last
        // failed. ReadFileIfThere keeps "missing" (empty) apart from "unreadable" (throws);
        // ReadFile gives empty for an unreadable file.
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
    // Files can be made and renamed in such a folder, but it cannot be opened for reading, which
    // flushing it takes.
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
        // By now the new content is in place, so the trouble must come as a warning; an exception
        // would tell the caller that the old file still stands.
        return warning.find("could not be flushed") == std::string::npos ? 2 : 0;
    });
    EXPECT_EQ(outcome, 0);
    std::filesystem::permissions(folder / "blind", std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFile(folder / "blind/save"), "whole");
}

TEST(Files, ANameFromOutsideStaysInsideItsFolder) {
    for (const char* name : {"", ".", "..", "../x", "a/../../x", "/etc/passwd"})
        EXPECT_FALSE(PathInside("data", name)) << name;
    // "a/.." cancels out, and "..c" is an ordinary name that merely begins with two dots.
    EXPECT_EQ(PathInside("data", "a/../b/..c"), "data/b/..c");
}

}  // namespace
}  // namespace tessaline
