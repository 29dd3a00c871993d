#include <random>

#include "engine/platform/Time.h"
#include "support/BoardTest.h"

namespace tessaline {
namespace {

/// The length of each frame.
using Frames = std::function<double()>;

struct FrameRate {
    const char* name;
    Frames frames;
};

/// The game played at one frame rate, steady or not, with moves made in the midst of its cascades.
class CascadePlay : public BoardTest, public testing::WithParamInterface<FrameRate> {
protected:
    struct Start {
        std::string layout;
        std::vector<int> ready;
        /// Where the first drop goes, and the later ones if they can.
        Cell first, then;
    };

    struct Save {
        std::string layout;
        int score, lifeScore;
        bool operator==(const Save&) const = default;
        friend void PrintTo(const Save& save, std::ostream* out) {
            *out << save.layout << ", " << save.score << " points, " << save.lifeScore << " in all";
        }
    };

    /// Three arms of two around (2, 2), one for each level that a drop there rises through, and other pieces at
    /// random, so that cascades branch, run on beyond the arms, take the second of a pair and clear sevens. Some
    /// boards are nearly full, so that a round ends.
    static std::string CascadeRichBoard(std::mt19937& random) {
        const auto below = [&](int end) { return std::uniform_int_distribution(0, end - 1)(random); };
        const int first = 1 + below(5);
        std::array<int, 3> arms{first, first + 1, first + 2};
        std::ranges::shuffle(arms, random);
        const bool crowded = below(4) == 0;
        std::string layout(kEmpty);
        for (char& cell : layout)
            if (cell == '.' && below(crowded ? 10 : 2) > 0) cell = static_cast<char>('1' + below(7));
        for (const auto& [arm, places] : {std::pair{0, std::array{2, 8}}, {1, {13, 12}}, {2, {20, 26}}})
            for (const int place : places) layout[place] = static_cast<char>('0' + arms[arm]);
        layout[14] = '.';  // (2, 2), where the first drop goes.
        return layout;
    }

    /// Where the second ready piece lies from the first, in cells.
    static Cell PairOffset() {
        const auto pieces = Board().ReadyPieces();
        if (pieces.size() < 2) return {0, 0};
        const Vec2 apart = Vec2(pieces[1]->Object().LocalPosition() - pieces[0]->Object().LocalPosition());
        return {(apart.x > 1) - (apart.x < -1), (apart.y > 1) - (apart.y < -1)};
    }

    /// A drop, where the board aims it if it can and else on free cells, a turn and then a drop, or a bomb on a
    /// piece at rest, each chosen by `random`.
    void Move(std::mt19937& random, bool first, const Start& board) {
        const auto below = [&](int end) { return std::uniform_int_distribution(0, end - 1)(random); };
        const auto pick = [&](const std::vector<Cell>& cells) { return cells[below(static_cast<int>(cells.size()))]; };
        if (Board().ReadyPieces().size() == 2 && below(3) == 0) {
            TapReadyArea();
            for (int frame = 0; frame < 2000 && Board().inRoat; ++frame) driver->Frame();
        }
        const Cell offset = PairOffset();
        const auto fits = [&](Cell cell) {
            const auto isFree = [](Cell c) { return IsOnBoard(c) && Board().GridIsNull(c); };
            return isFree(cell) && (offset == Cell{0, 0} || isFree(cell + offset));
        };
        const Cell aim = first ? board.first : board.then;
        if (fits(aim)) return Drop(aim);
        std::vector<Cell> cells, targets;
        for (const Cell& cell : AllCells()) {
            if (fits(cell)) cells.push_back(cell);
            if (const auto piece = Board().FindItemWithPos(cell); piece && piece->IsAtRest()) targets.push_back(cell);
        }
        if (!targets.empty() && (cells.empty() || below(5) == 0)) return DropBomb(pick(targets));
        if (!cells.empty()) Drop(pick(cells));
    }

    /// Plays `layout` with moves made `gaps` frames apart, and holds every save made after the last move to the board
    /// and the scores that play comes to rest at. The frames from the last move until all is at rest.
    int PlayHoldingSaves(const Start& board, const std::vector<int>& gaps, int round) {
        SCOPED_TRACE(::testing::Message() << "moves " << testing::PrintToString(gaps));
        player.probBombNum = 9;
        Begin(board.layout, board.ready);
        std::mt19937 choices(round);
        driver->frameLength = GetParam().frames;
        std::vector<Save> sinceLastMove;
        for (std::size_t move = 0; move < gaps.size(); ++move) {
            for (int frame = 0; frame < gaps[move]; ++frame) driver->Frame();
            sinceLastMove.clear();
            Move(choices, move == 0, board);
            sinceLastMove.push_back(SavedNow());
        }
        int frames = 0;
        for (; frames < 20000 && !Board().IsAtRest(); ++frames) {
            driver->Frame();
            sinceLastMove.push_back(SavedNow());
        }
        EXPECT_TRUE(Board().IsAtRest());
        // Less than the second after which a full board opens the game-over screen, which clears the round.
        const Save atRest{Layout(), Player().Bureauscore, Player().life_score};
        for (double played = 0; played < 0.5; played += Time::Delta()) {
            driver->Frame();
            sinceLastMove.push_back(SavedNow());
        }
        for (std::size_t frame = 0; frame < sinceLastMove.size(); ++frame) {
            if (sinceLastMove[frame] == atRest) continue;
            ADD_FAILURE() << "frame " << frame << " after the last move: saved "
                          << testing::PrintToString(sinceLastMove[frame]) << ", at rest "
                          << testing::PrintToString(atRest);
            break;
        }
        return frames;
    }

    Save SavedNow() const {
        const PlayerData saved = Saved();
        return {LayoutOf(saved.Itemlv), saved.Bureauscore, saved.life_score};
    }
};

TEST_P(CascadePlay, EverySaveHoldsTheBoardAndTheScoresThatPlayComesToRestAt) {
    std::mt19937 random(26);
    std::vector<Start> boards{
        // A second drop at (2, 2) joins the cascade's group, or not, by the frame in which it lands.
        {"..4.. ..43. 22..1 ...21 ...2.", {1, 0}, {3, 2}, {2, 2}},
    };
    for (int round = 0; round < 2; ++round)
        boards.push_back({CascadeRichBoard(random),
                          round ? std::vector{1 + round % 5, 1 + (round + 2) % 7} : std::vector{2, 0},
                          {2, 2},
                          {-1, -1}});
    player.Bureauscore = player.life_score = player.maxScore = 10;
    player.IsPlayGame = true;
    for (int round = 0; round < std::ssize(boards); ++round) {
        const Start& board = boards[round];
        SCOPED_TRACE(::testing::Message() << GetParam().name << ", round " << round << " (" << board.layout << ")");
        // The saves made before a move are held to where a run without it comes to rest, and those after the last
        // move to where this one does: the drop alone, then a second move at every frame of its cascade (every
        // few at the quicker rates, from another frame each round), and a third at a frame of the cascades after it.
        const int cascadeFrames = PlayHoldingSaves(board, {0}, round);
        const int stride = std::max(1, static_cast<int>(std::round(1 / (60 * GetParam().frames()))));
        for (int gap = 1 + round % stride; gap <= cascadeFrames && !HasFailure(); gap += stride)
            PlayHoldingSaves(board, {0, gap}, round);
        const int second = 1 + static_cast<int>(random() % (cascadeFrames + 1));
        const int third = PlayHoldingSaves(board, {0, second}, round);
        PlayHoldingSaves(board, {0, second, 1 + static_cast<int>(random() % (third + 1))}, round);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, CascadePlay,
                         testing::Values(FrameRate{"240 Hz", [] { return 1.0 / 240; }},
                                         FrameRate{"144 Hz", [] { return 1.0 / 144; }},
                                         FrameRate{"60 Hz", [] { return 1.0 / 60; }},
                                         FrameRate{"48 Hz", [] { return 1.0 / 48; }},
                                         FrameRate{"30 Hz", [] { return 1.0 / 30; }},
                                         FrameRate{"uneven",
                                                   [random = std::make_shared<std::mt19937>(5)] {
                                                       return std::uniform_real_distribution(0.003, 0.045)(*random);
                                                   }}),
                         [](const auto& info) { return std::to_string(info.index); });

void PrintTo(const FrameRate& rate, std::ostream* out) {
    *out << rate.name;
}

}  // namespace
}  // namespace tessaline
