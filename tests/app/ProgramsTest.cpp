#include <fmt/core.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"
#include "support/AppTest.h"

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

    Outcome Run(const std::string& command, std::string_view input = "") {
        ReplaceFile(folder / "in", input);
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const int status = std::system(fmt::format("cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                                   "'{}'/{} --data-dir data <in >out 2>err",
                                                   folder.Path().string(), programs.string(), command)
                                           .c_str());
        return {WEXITSTATUS(status), *ReadFile(folder / "out"), *ReadFile(folder / "err")};
    }

    TemporaryFolder folder;
};

TEST_F(Programs, WhatCannotWorkGetsOneClearLine) {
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
    EXPECT_THAT(Run("tessaline --help").out, HasSubstr("--offline"));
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
    ASSERT_EQ(answers.size(), std::size(bad) + 5);
    for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i].contains("error"), i < std::size(bad)) << i;
    EXPECT_THAT(answers.back()["objects"],
                testing::Contains(nlohmann::json{{"path", "Canvas"}, {"rect", {0, 0, 360, 640}}}));
    EXPECT_THAT(ReadFile(folder / "a b.png").value(), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace tessaline
