/*
 * Starts the built game and its line-driven companion as separate processes and checks exit
 * status, output and the files they leave. Most tests go through the fixture, which feeds input
 * from a file, runs the command in a temporary folder through the shell and reads back what was
 * captured. That folder also holds the data folder that most runs use, so saves and locks carry
 * over from one run to the next within a test until the test removes them. Two tests start a
 * process themselves, because they must signal it while it is running.
 */
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <csignal>

#include "engine/platform/Files.h"
#include "framework/data/PlayerData.h"
#include "support/AppTest.h"
#include "support/WithoutRights.h"

namespace tessaline {
namespace {

using testing::HasSubstr;

/// The built programs, run as a user would: from another folder, and with no display.
class Programs : public testing::Test {
protected:
    struct Outcome {
        int status;
        std::string out, err;
    };

    // The programs are looked for beside the test's own executable, so the path still holds after
    // the shell has changed folder.
    static std::string Folder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

    // The default data folder is relative and resolves inside the temporary folder, because the
    // command runs from there.
    Outcome Run(const std::string& command, std::string_view input = "", const std::string& dataDir = "data") {
        return RunAfter("", fmt::format("{} --data-dir '{}'", command, dataDir), input);
    }
    /// `before` stands between env and the program: variables to set or unset, or a program that runs it.
    Outcome RunAfter(const std::string& before, const std::string& command, std::string_view input = "") {
        // Input, output and errors have fixed names, so a run overwrites those of the run before;
        // an Outcome keeps its own copies.
        ReplaceFile(folder / "in", input);
        // The first word of `command` is joined to the program folder, so it must be a program's
        // name. The shell opens the three redirected files before env starts, so a program run
        // with fewer rights needs none on them.
        const int status = std::system(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                                   "{} '{}'/{} <in >out 2>err",
                                                   folder.Path().string(), before, Folder(), command)
                                           .c_str());
        // The shell creates both output files even when the program prints nothing, so there is
        // something to read after a silent run.
        return {WEXITSTATUS(status), *ReadFile(folder / "out"), *ReadFile(folder / "err")};
    }
    /// Permissions bind only a user without rights, who must be able to run the programs where they were built.
    bool PermissionsBind() { return RunAfter(AsUserWithoutRights(), "tessaline --version").status == 0; }
    // Counting newlines in the error output catches a second message or a usage text that a search
    // for the complaint alone would let pass.
    static void ExpectOneLine(const Outcome& outcome, const std::string& complaint, const std::string& what) {
        EXPECT_EQ(outcome.status, 1) << what;
        EXPECT_THAT(outcome.err, HasSubstr(complaint)) << what;
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << what << ": " << outcome.err;
    }

    // GoogleTest builds a new fixture for each test, so no test sees another's files.
    TemporaryFolder folder;
};

TEST_F(Programs, WhatCannotWorkGetsOneClearLine) {
    // Each pair is a command and a piece of text its error line must contain. A size is written
    // like 360x640, so 540 lacks one half and 0x9 has no width.
    const std::pair<const char*, const char*> cases[] = {
        {"tessaline", "no display"},
        {"tessaline --size 540", "--size"},
        {"tessaline --size 0x9", "--size"},
        {"tessaline --seed -1", "--seed"},
        {"tessaline --backend x", "--backend"},
        {"tessaline --fast", "--fast"},
        {"tessaline-drive --scene Nowhere", "Nowhere"},
    };
    for (const auto& [command, complaint] : cases) {
        const Outcome outcome = Run(command);
        EXPECT_EQ(outcome.status, 1) << command;
        EXPECT_THAT(outcome.err, HasSubstr(complaint)) << command;
        EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
    }
    // Help is asked for, not a failure, so it is looked for in the standard output.
    EXPECT_THAT(Run("tessaline --help").out, HasSubstr("--offline"));
}

TEST_F(Programs, ADataFolderThatCannotBeUsedIsABadOption) {
    ReplaceFile(folder / "file", "");
    // These four fail even for root: a plain file, a path beneath a plain file, a device, and a
    // file system in which folders and files cannot be created at will.
    std::vector<std::string> folders = {folder / "file", folder / "file" / "folder", "/dev/null", "/proc"};
    if (geteuid() != 0) {  // Permissions do not bind root.
        std::filesystem::create_directory(folder / "read-only");
        // Read and execute let the owner list and enter the folder, but without write nothing can
        // be created in it.
        std::filesystem::permissions(folder / "read-only",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        folders.push_back(folder / "read-only");
    }
    for (const std::string& dataDir : folders) {
        for (const char* program : {"tessaline", "tessaline-drive"}) {
            const Outcome outcome = Run(program, "", dataDir);
            EXPECT_EQ(outcome.status, 1) << program << " " << dataDir;
            EXPECT_THAT(outcome.err, HasSubstr("--data-dir: cannot keep files in " + dataDir)) << program;
            EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
        }
    }
}

TEST_F(Programs, TheUsersOwnDataFolderIsHeldToTheSameCheck) {
    const std::string root = folder.Path();
    ReplaceFile(folder / "file", "");
    // The first text goes to env, where options such as -u must come before assignments. The cases
    // step through the fallback: XDG_DATA_HOME, then .local/share under HOME, then neither. They
    // use RunAfter because Run would add --data-dir and bypass the lookup.
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("XDG_DATA_HOME='{}/file'", root), fmt::format("cannot keep files in {}/file/Tessaline", root)},
        {fmt::format("-u XDG_DATA_HOME HOME='{}/file'", root),
         fmt::format("cannot keep files in {}/file/.local/share/Tessaline", root)},
        {"-u XDG_DATA_HOME -u HOME", "neither XDG_DATA_HOME nor HOME is set"},
    };
    for (const auto& [environment, complaint] : cases)
        for (const char* program : {"tessaline", "tessaline-drive"})
            ExpectOneLine(RunAfter(environment, program), complaint, environment);
    ExpectOneLine(RunAfter("", "tessaline-drive --data-dir ''"), "an empty name is none", "--data-dir ''");

    // Only a run that starts makes its folder.
    const std::string fresh = fmt::format("XDG_DATA_HOME='{}/fresh'", root);
    EXPECT_EQ(RunAfter(fresh, "tessaline --help").status, 0);
    ExpectOneLine(RunAfter(fresh, "tessaline-drive --fast"), "--fast", "a bad option");
    ExpectOneLine(RunAfter(fresh, "tessaline-drive --data-dir"), "--data-dir", "a missing folder");
    // This must be checked before the next run, which starts properly and does create the folder.
    EXPECT_FALSE(std::filesystem::exists(folder / "fresh"));
    EXPECT_EQ(RunAfter(fresh, "tessaline-drive", "wait 1\n").status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "fresh/Tessaline/PlayerData.txt"));
}

TEST_F(Programs, ASaveThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
    namespace fs = std::filesystem;
    // A folder in a file's place cannot be read by anyone.
    const bool permissionsBind = PermissionsBind();
    for (const char* name : {"PlayerData.txt", "PlayerDatabak.txt", "Secret.key"}) {
        for (const bool locked : {true, false}) {
            if (locked && !permissionsBind) continue;
            SCOPED_TRACE(fmt::format("{}, {}", name, locked ? "mode 000" : "a folder"));
            const fs::path file = folder / "data" / name;
            if (locked) {
                ReplaceFile(file, "the only copy");
                // The mode is taken away only after the content is written.
                fs::permissions(file, fs::perms::none);
            } else {
                fs::create_directories(file);
            }
            HandOver(folder.Path());
            const std::string complaint =
                fmt::format("cannot read {}: {}", file.string(), locked ? "Permission denied" : "Is a directory");
            for (const char* program : {"tessaline", "tessaline-drive"}) {
                // Root could read a file of mode 000, so the locked case runs without rights; a
                // folder in the file's place fails for whoever runs it.
                const std::string as = locked ? AsUserWithoutRights() : "";
                ExpectOneLine(RunAfter(as, fmt::format("{} --data-dir data", program), "wait 1\n"), complaint, program);
            }
            if (locked) {
                EXPECT_EQ(fs::status(file).permissions(), fs::perms::none);
                // The mode is compared first, then reading is allowed again so that the content
                // can be checked.
                fs::permissions(file, fs::perms::owner_read);
                EXPECT_EQ(ReadFile(file), "the only copy");
            } else {
                EXPECT_TRUE(fs::is_empty(file));
            }
            // A new save, a backup or a temporary file would raise the count above two.
            EXPECT_EQ(std::distance(fs::directory_iterator(folder / "data"), {}), 2) << "only the file and the lock";
            // Only the entry under test goes; the lock stays, and the next round expects it in the
            // count again.
            fs::remove_all(file);
        }
    }
    // A link to a drive that is not mounted now.
    const fs::path link = folder / "data" / "PlayerData.txt", target = folder / "unmounted" / "PlayerData.txt";
    // The link is created although its target does not exist. The data folder is there already,
    // left by the loop above.
    fs::create_symlink(target, link);
    for (const char* program : {"tessaline", "tessaline-drive"}) {
        ExpectOneLine(
            RunAfter("", fmt::format("{} --data-dir data", program), "wait 1\n"),
            fmt::format("cannot read {}, a link to {}: No such file or directory", link.string(), target.string()),
            program);
    }
    // Still being a link to the same target shows that no fresh save was written over it.
    EXPECT_EQ(fs::read_symlink(link), target);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "data"), {}), 2) << "only the link and the lock";
}

TEST_F(Programs, ASaveBehindALinkIsSavedWhereItLeads) {
    namespace fs = std::filesystem;
    const fs::path link = folder / "data" / "PlayerData.txt", target = folder / "synced" / "PlayerData.txt";
    // The same target is reached by a full path and by a relative one, which the system resolves
    // from the link's folder, data, and not from the working folder.
    for (const fs::path& to : {target, fs::path("../synced/PlayerData.txt")}) {
        SCOPED_TRACE(to);
        ReplaceFile(target, ToJson(PlayerData{.life_score = 100}));
        fs::create_directories(link.parent_path());
        fs::create_symlink(to, link);
        const Outcome outcome = Run("tessaline-drive", "wait 1\n");
        EXPECT_EQ(outcome.status, 0) << outcome.err;
        EXPECT_EQ(fs::read_symlink(link), to);
        // The cleared flag proves that the program wrote to the target, and the kept score of 100
        // that it had read the old save first.
        const PlayerData saved = FromJson<PlayerData>(ReadFile(target).value());
        EXPECT_FALSE(saved.isFirstLoading) << "the start-up save";
        EXPECT_EQ(saved.life_score, 100);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder / "synced"), {}), 1) << "only the save";
        // This removes the link but not the file it leads to; the next round could not create its
        // link while the old one existed.
        fs::remove_all(folder / "data");
    }
}

TEST_F(Programs, ASecondCopyOnOneDataFolderIsRefusedAndAKilledOneBlocksNothing) {
    int toFirst[2], fromFirst[2];
    // A single | makes both calls run, and the result is 0 only if both succeed.
    ASSERT_EQ(pipe(toFirst) | pipe(fromFirst), 0);
    // The strings are built before the fork, so the child has only to redirect and exec.
    const std::string program = Folder() + "/tessaline-drive", data = folder / "data";
    const pid_t first = fork();
    if (first == 0) {
        dup2(toFirst[0], 0);
        dup2(fromFirst[1], 1);
        execl(program.c_str(), program.c_str(), "--data-dir", data.c_str(), nullptr);
        // Reached only if exec fails; _exit leaves without running the test process's exit
        // handlers in the child.
        _exit(127);
    }
    // With the parent's copy of the writing end closed, the read below meets end of file if the
    // child dies, instead of waiting forever.
    close(toFirst[0]);
    close(fromFirst[1]);
    // Once it has answered, it holds the folder.
    ASSERT_EQ(write(toFirst[1], "wait 0.1\n", 9), 9);
    char answer[3] = {};
    // Two bytes are read into three zeroed ones, so the text is terminated for the comparison.
    ASSERT_EQ(read(fromFirst[0], answer, 2), 2);
    EXPECT_STREQ(answer, "{}");

    for (const char* second : {"tessaline", "tessaline-drive"})
        ExpectOneLine(Run(second, "wait 1\n"), "another copy of the game is using " + data, second);
    // SIGKILL cannot be handled, so the program has no chance to clean up. Waiting for it ensures
    // that it is gone, and its lock with it, before the next run.
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    close(toFirst[1]);
    close(fromFirst[0]);
    const Outcome next = Run("tessaline-drive", "wait 1\n");
    EXPECT_EQ(next.status, 0) << next.err;
}

TEST_F(Programs, ALockFileThatCannotBeWrittenStillLetsOneCopyStart) {
    namespace fs = std::filesystem;
    if (!PermissionsBind()) GTEST_SKIP() << "no user without rights can run the programs here";
    const fs::path data = folder / "data", lock = data / "PlayerData.lock";
    struct Case {
        const char* what;
        fs::perms mode;
        // Whether the lock file is given to root, which only a test running as root can do.
        bool roots;
        const char* complaint;  // None for a start.
    };
    const Case cases[] = {
        {"read-only", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false, nullptr},
        {"left by a run as root", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read, true,
         nullptr},
        {"unreadable", fs::perms::none, false, "Permission denied; once no copy of the game is running, remove it"},
    };
    for (const Case& lockFile : cases) {
        if (lockFile.roots && geteuid() != 0) continue;
        SCOPED_TRACE(lockFile.what);
        ReplaceFile(lock, "");
        HandOver(folder.Path());
        if (lockFile.roots) {
            // The owner changes after HandOver, so that HandOver cannot undo it.
            ASSERT_EQ(chown(lock.c_str(), 0, 0), 0);
        }
        fs::permissions(lock, lockFile.mode);
        const auto run = [&](const char* program) {
            return RunAfter(AsUserWithoutRights(), fmt::format("{} --data-dir data", program), "wait 1\n");
        };
        if (lockFile.complaint) {
            for (const char* program : {"tessaline", "tessaline-drive"})
                ExpectOneLine(run(program), fmt::format("cannot lock {}: {}", lock.string(), lockFile.complaint),
                              program);
        } else {
            const Outcome driven = run("tessaline-drive");
            EXPECT_EQ(driven.status, 0) << driven.err;
            // Complaining about the display means that the game got beyond the lock, which the
            // driver's finished run has released.
            ExpectOneLine(run("tessaline"), "no display", "past the lock, the window");

            // A lock held through a descriptor that only reads still keeps a second copy out.
            const int held = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
            // flock grants an exclusive lock on a read-only descriptor, and LOCK_NB fails at once
            // instead of waiting. O_CLOEXEC keeps the programs started below from inheriting the
            // descriptor.
            ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
            for (const char* program : {"tessaline", "tessaline-drive"})
                ExpectOneLine(run(program), "another copy of the game is using " + data.string(), program);
            close(held);
        }
        // The programs must work with the file as they find it, not change its mode.
        EXPECT_EQ(fs::status(lock).permissions(), lockFile.mode);
        fs::remove_all(data);
    }
}

TEST_F(Programs, TheDriverAnswersEveryLineAndGoesOnAfterABadOne) {
    const std::string bad[] = {"",
                               "fly",
                               "wait",
                               "wait -1",
                               "wait nan",
                               "down 1",
                               "move 1 2 3",
                               "up now",
                               "online maybe",
                               "type hello",
                               "shot no/such/folder.png",
                               "\xff"};
    std::string input;
    for (const auto& line : bad) input += line + "\n";
    const Outcome outcome =
        Run("tessaline-drive --size 360x640", input + "wait 0.5\nonline on\nfocus\nshot a b.png\ntree\n");
    ASSERT_EQ(outcome.status, 0) << outcome.err;

    std::istringstream lines(outcome.out);
    std::vector<nlohmann::json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
    // One answer for each line: 12 bad and 5 good make 17, of which 0 to 11 must carry an error
    // and 12 to 16 must not.
    ASSERT_EQ(answers.size(), std::size(bad) + 5);
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i].contains("error"), i < std::size(bad)) << i;
    // The last answer is that of tree, and the canvas must match the size given on the command
    // line.
    EXPECT_THAT(answers.back()["objects"],
                testing::Contains(nlohmann::json{{"path", "Canvas"}, {"rect", {0, 0, 360, 640}}}));
    EXPECT_THAT(ReadFile(folder / "a b.png").value(), testing::StartsWith("\x89PNG"));
}

TEST_F(Programs, ASeedAndTheSameInputsReplayARun) {
    std::string input = "wait 2\ndown 270 800\nup\nwait 1\n";
    // The moves visit a grid of five by five points, 90 apart: move 7 goes to x = 100 + 2 * 90 =
    // 280 and y = 320 + 1 * 90 = 410.
    for (int move = 0; move < 25; ++move)
        input += fmt::format("down 270 830\nmove {} {}\nup\nwait 0.7\n", 100 + move % 5 * 90, 320 + move / 5 * 90);
    const auto play = [&](int seed) {
        PlayerData player;
        player.IsFirstStartGame = false;
        // The save is written anew for each run, or a replay would start from what the previous
        // run had saved.
        ReplaceFile(folder / "data/PlayerData.txt", ToJson(player));
        return Run(fmt::format("tessaline-drive --seed {}", seed), input + "tree\n").out;
    };
    const std::string first = play(1);
    // Comparing inside EXPECT_TRUE keeps two long outputs from being printed on a failure.
    EXPECT_TRUE(play(1) == first);
    EXPECT_TRUE(play(2) != first);
}

TEST_F(Programs, TheGameRunsInAWindowUntilASignalEndsItCleanly) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The shell prints its process number and exec then keeps that number for the game, so the
        // first line of the log says whom to signal.
        const std::string command = fmt::format(
            "echo $$; SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy exec '{}/tessaline' "
            "--data-dir '{}' 2>&1",
            Folder(), folder.Path().string());
        FILE* game = popen(command.c_str(), "r");
        std::string log;
        // A line joins the log only after the loop body, but the number came first and is there by
        // the time it is needed; stoi stops at the end of its digits.
        for (char line[512]; fgets(line, sizeof line, game); log += line) {
            // The SDK's answer is taken in by the frame loop, so that is running by now.
            if (std::string_view(line).ends_with("IsOrganic\n")) kill(std::stoi(log), signal);
        }
        // Zero means a normal exit; a game killed by the signal would give another value.
        EXPECT_EQ(pclose(game), 0) << log;
        EXPECT_THAT(log, testing::Not(HasSubstr("error: ")));
        EXPECT_FALSE(FromJson<PlayerData>(ReadFile(folder / "PlayerData.txt").value()).isFirstLoading);
    }
}

}  // namespace
}  // namespace tessaline
