/*
 * Checks the board's rules as plain functions, without a scene: how like cells form a group and
 * slide together, and which level a draw gives.
 */
#include "game/board/BoardRules.h"

#include <gmock/gmock.h>

namespace tessaline {
namespace {

using testing::ElementsAre;

TEST(BoardRules, AGroupIsSearchedDepthFirstAndSlidesBackAlongItsBranches) {
    // (4, 4) is alike but touches no other cell of the group, so it is left out.
    const std::vector<Cell> alike{{2, 3}, {2, 4}, {3, 3}, {1, 2}, {4, 4}};
    const auto group = FindGroup({2, 2}, [&](Cell cell) { return std::ranges::count(alike, cell) > 0; });

    std::vector<std::pair<Cell, int>> found;
    for (const auto& [cell, branch] : group) found.emplace_back(cell, branch);
    EXPECT_EQ(found,
              (std::vector<std::pair<Cell, int>>{{{2, 2}, 0}, {{2, 3}, 0}, {{2, 4}, 0}, {{3, 3}, 0}, {{1, 2}, 2}}));
    // Entry 3, (3, 3), slides back through entries 2 and 1 to the start.
    EXPECT_THAT(SlidePath(group, 3), ElementsAre(2, 1, 0));
    EXPECT_THAT(SlidePath(group, 4), ElementsAre(0));
    EXPECT_THAT(SlidePath(group, 0), ElementsAre());
}

TEST(BoardRules, ADrawNeverFallsOnALevelWithoutWeight) {
    // The running sums are 0.5, 0.5, 0.75, 1 and 1, so a draw of 0.5 skips level 2 and gives 3,
    // and a draw of 1 gives 4, not 5.
    const float weights[] = {0.5f, 0, 0.25f, 0.25f, 0};
    for (const auto& [draw, level] : {std::pair{0.f, 1}, {0.49f, 1}, {0.5f, 3}, {0.75f, 4}, {1.f, 4}})
        EXPECT_EQ(LevelOfDraw(weights, draw), level) << draw;
}

}  // namespace
}  // namespace tessaline
