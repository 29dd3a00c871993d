#include "game/board/Cascade.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

namespace tessaline {
namespace {

using testing::ElementsAre;

/// A layout is written as the board looks: five rows from the top, a digit or a dot for each cell.
Cascade Board(std::string_view layout) {
    Cascade cascade;
    for (const Cell& cell : AllCells())
        if (const char shown = layout.at((kBoardSize - 1 - cell.y) * (kBoardSize + 1) + cell.x); shown != '.')
            cascade.Put(cell, shown - '0');
    return cascade;
}

std::string Layout(const Levels& levels) {
    std::string layout;
    for (int y = kBoardSize - 1; y >= 0; --y) {
        for (int x = 0; x < kBoardSize; ++x) layout += levels[x][y] ? static_cast<char>('0' + levels[x][y]) : '.';
        if (y > 0) layout += ' ';
    }
    return layout;
}

std::string Describe(double at, const Cascade::Event& event) {
    const auto cell = [](Cell c) { return fmt::format("({},{})", c.x, c.y); };
    std::string what;
    if (const auto* merge = std::get_if<Cascade::Merge>(&event))
        what = fmt::format("merge {} of {} at {} +{}", merge->group.size(), merge->level, cell(merge->group[0].cell),
                           merge->points);
    else if (const auto* up = std::get_if<Cascade::LevelUp>(&event))
        what = fmt::format("up {} to {} +{}", cell(up->cell), up->level, up->points);
    else if (const auto* end = std::get_if<Cascade::MergeEnd>(&event))
        what = fmt::format("{} {}", end->vanished ? "vanish" : "end", cell(end->cell));
    else if (std::holds_alternative<Cascade::DropEnd>(event))
        what = "drop end";
    else
        what = fmt::format("taken {} +{}", cell(std::get<Cascade::Taken>(event).cell),
                           std::get<Cascade::Taken>(event).points);
    return fmt::format("{:.1f} {}", at, what);
}

/// Every event up to the end, with the moment at which it came.
std::vector<std::string> PlayOut(Cascade& cascade, Cascade::Events events) {
    std::vector<std::string> seen;
    double now = 0;
    for (;;) {
        for (const auto& event : events) seen.push_back(Describe(now, event));
        if (cascade.IsAtRest()) return seen;
        now = cascade.NextDueAt();
        events = cascade.Advance(now);
    }
}

TEST(Cascade, APairsSecondPieceChecksOnlyOnceTheMergeBeforeItHasEnded) {
    // The first piece's cascade takes the second, which would have merged with its own two had it checked at once.
    Cascade taken = Board("..... ....2 11..2 ..... .....");
    const std::pair<Cell, int> pair[] = {{{2, 2}, 1}, {{3, 2}, 2}};
    EXPECT_THAT(PlayOut(taken, taken.Place(0, pair)),
                ElementsAre("0.0 merge 3 of 1 at (2,2) +0", "0.3 up (2,2) to 2 +1", "0.7 end (2,2)",
                            "0.7 merge 4 of 2 at (2,2) +0", "0.7 drop end", "1.0 up (2,2) to 3 +1", "1.4 end (2,2)"));
    EXPECT_EQ(Layout(taken.Board()), "..... ..... ..3.. ..... .....");

    // Left alone, it checks when the first piece's merge ends, after that piece's own next check.
    Cascade waits = Board("..... ..... 11..4 ....4 .....");
    const std::pair<Cell, int> other[] = {{{2, 2}, 1}, {{3, 2}, 4}};
    EXPECT_THAT(PlayOut(waits, waits.Place(0, other)),
                ElementsAre("0.0 merge 3 of 1 at (2,2) +0", "0.3 up (2,2) to 2 +1", "0.7 end (2,2)",
                            "0.7 merge 3 of 4 at (3,2) +0", "1.0 up (3,2) to 5 +1", "1.4 end (3,2)", "1.4 drop end"));
}

TEST(Cascade, SevensVanishForAPointEachAndTheOriginOfAMergeCannotBeTaken) {
    Cascade cascade = Board("..... ..... 77... ..... .....");
    const std::pair<Cell, int> seven[] = {{{2, 2}, 7}};
    const auto events = cascade.Place(0, seven);
    EXPECT_EQ(cascade.Settle().points, 1);  // The level; the sevens taken in came with the merge.
    EXPECT_EQ(Layout(cascade.Settle().levels), "..... ..... ..... ..... .....");

    EXPECT_TRUE(cascade.IsInMerge({2, 2}));
    EXPECT_TRUE(cascade.Remove(0.1, {2, 2}).empty());
    EXPECT_THAT(PlayOut(cascade, events), ElementsAre("0.0 merge 3 of 7 at (2,2) +2", "0.3 up (2,2) to 8 +1",
                                                      "0.7 vanish (2,2)", "0.7 drop end"));
    EXPECT_EQ(Layout(cascade.Board()), "..... ..... ..... ..... .....");

    Cascade bombed = Board("..... ..... ..7.. ..... .....");
    EXPECT_THAT(PlayOut(bombed, bombed.Remove(0, {2, 2})), ElementsAre("0.0 taken (2,2) +1"));
}

/// Cascade-rich boards, moves at random moments of their cascades, frames of many lengths: whenever the board is
/// asked where it all ends, that is where it comes to rest, with as many points.
TEST(Cascade, WhereItSaysItSettlesIsWhereItComesToRestAtAnyFrameLength) {
    std::mt19937 random(26);
    const auto below = [&](int end) { return std::uniform_int_distribution(0, end - 1)(random); };
    const std::function<double()> frames[] = {
        [] { return 1.0 / 240; }, [] { return 1.0 / 144; },
        [] { return 1.0 / 60; },  [] { return 1.0 / 48; },
        [] { return 1.0 / 30; },  [&] { return std::uniform_real_distribution(0.002, 0.05)(random); }};
    int ties = 0;
    for (const auto& frame : frames) {
        for (int round = 0; round < 150; ++round) {
            Cascade cascade;
            for (const Cell& cell : AllCells())
                if (below(3) > 0) cascade.Put(cell, 1 + below(below(2) ? 3 : 7));
            int moves = 1 + below(4), earned = 0;
            std::optional<Cascade::Outcome> promised;
            double now = 0;
            const auto show = [&](const Cascade::Events& events) {
                for (const auto& event : events)
                    std::visit(
                        [&](const auto& happened) {
                            if constexpr (requires { happened.points; }) earned += happened.points;
                        },
                        event);
            };
            for (int frameCount = 0; !cascade.IsAtRest() || moves > 0; ++frameCount) {
                ASSERT_LT(frameCount, 100000);
                // Now and then a frame that ends exactly when something is due, as a move may.
                const double next = now + frame();
                if (below(2) == 0 && cascade.NextDueAt() > now && cascade.NextDueAt() < next) {
                    now = cascade.NextDueAt();
                    ++ties;
                } else {
                    now = next;
                }
                show(cascade.Advance(now));
                if (moves > 0 && below(cascade.IsAtRest() ? 1 : 20) == 0) {
                    --moves;
                    std::vector<Cell> free;
                    for (const Cell& cell : AllCells())
                        if (cascade.Board()[cell.x][cell.y] == 0) free.push_back(cell);
                    if (free.empty()) break;
                    const Cell at = free[below(static_cast<int>(free.size()))];
                    const Cell beside = at + kNeighbourOffsets[below(4)];
                    if (below(6) == 0) {
                        const Cell target = AllCells()[below(25)];
                        show(cascade.Remove(now, target));
                    } else if (below(2) && std::ranges::count(free, beside)) {
                        const std::pair<Cell, int> pair[] = {{at, 1 + below(6)}, {beside, 1 + below(6)}};
                        show(cascade.Place(now, pair));
                    } else {
                        const std::pair<Cell, int> single[] = {{at, 1 + below(7)}};
                        show(cascade.Place(now, single));
                    }
                    const auto outcome = cascade.Settle();
                    promised = Cascade::Outcome{outcome.levels, outcome.points + earned};
                }
                if (promised) {
                    const auto outcome = cascade.Settle();
                    ASSERT_EQ(Layout(outcome.levels), Layout(promised->levels)) << "round " << round;
                    ASSERT_EQ(outcome.points + earned, promised->points) << "round " << round;
                }
            }
            if (promised) {
                EXPECT_EQ(Layout(cascade.Board()), Layout(promised->levels)) << "round " << round;
                EXPECT_EQ(earned, promised->points) << "round " << round;
            }
        }
    }
    EXPECT_GT(ties, 100);
}

}  // namespace
}  // namespace tessaline
