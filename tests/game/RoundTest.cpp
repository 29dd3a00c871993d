/*
 * Plays rounds from the tutorial to the game-over screen and checks the rules that join several
 * moves: which moves the tutorial accepts, when a full board counts as lost, how odd saves are
 * read, and when records, ratings and rewards appear. Scripted tests start from a known layout and
 * compare layouts, scores and saved data after the pieces have settled. RoughPlay then performs
 * random actions at awkward moments and tests only what must hold whenever the board is at rest.
 */
#include "engine/platform/Files.h"
#include "engine/platform/Random.h"
#include "framework/screens/UIManager.h"
#include "support/BoardTest.h"

namespace tessaline {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ItemManager::GameState;

class Round : public BoardTest {
protected:
    // Only (2, 2) is free. Its four neighbours are 5s, so a 1 dropped there fills the board
    // without a merge.
    static constexpr std::string_view kOneFree = "45454 54545 45.54 54545 45454";

    /// Closes the front pop-up through its button of that name.
    void Choose(std::string_view button) {
        Wait(0.4);
        Tap(button);
        Wait(0.4);
    }

    // Two turns move the second piece from the right of the first to its left. The wait lets one
    // turn end before the next tap.
    void TurnTwice() {
        for (int turn = 0; turn < 2; ++turn) {
            TapReadyArea();
            Wait(0.6);
        }
    }
};

TEST_F(Round, TheTutorialTakesOnlyItsOwnMovesAndEndsWithOneLevelFour) {
    Resume();
    EXPECT_EQ(State(), NEW);
    HoldOver({0, 2});
    EXPECT_THAT(LitCells(), IsEmpty());
    LetGo();
    UntilStill();
    DropOnBin();
    UntilStill();
    Drop({3, 2});
    UntilStill();
    EXPECT_EQ(Layout(), "..... ..... ...2. ..... .....");

    TurnTwice();
    Drop({2, 1});
    UntilStill();
    // After the half turn the 2 belongs on (2, 2) and its partner, the 3, on (1, 2). With the 2 on
    // (3, 2) that makes two 2s, one short of a merge.
    HoldOver({2, 2});
    EXPECT_THAT(LitCells(), ElementsAre(Cell{1, 2}, Cell{2, 2}));
    LetGo();
    UntilStill();
    EXPECT_EQ(Layout(), "..... ..... .322. ..... .....");

    Drop({2, 3});
    EXPECT_EQ(ReadyLevels(), std::vector({2, 3}));
    TurnTwice();
    // The third tap must do nothing: the 2 stays on the right, at x = 90, as the last move needs
    // it.
    TapReadyArea();
    Wait(0.6);
    EXPECT_EQ(Board().ReadyPieces()[0]->Object().LocalPosition().x, 90);
    // The 2 on (2, 3) joins the 2s on (2, 2) and (3, 2) into a 3. This 3 then merges with those on
    // (1, 3) and (1, 2) into the 4.
    Drop({2, 3});
    UntilStill();
    EXPECT_EQ(Layout(), "..... ..4.. ..... ..... .....");
    // Five dropped pieces give one point each, and the two merges add the other 3.
    EXPECT_EQ(TextOf("curScore"), "Current:8");
    EXPECT_EQ(State(), GAME);
    EXPECT_FALSE(Shown("shouzhi") || ReadyLevels().empty());
}

TEST_F(Round, TheTutorialGoesOnAfterAPopUpAndKeepsItsPieces) {
    player.IsFirstStartGame = true;
    Begin(kEmpty, {0});
    Tap("PauseBtn");
    Choose("btnClose");
    Tap("BombBtn");
    Choose("ClaimBtn");
    // Neither the bomb just claimed nor a drop on another cell may disturb the tutorial, so both
    // are refused and the bomb is kept.
    DropBomb({1, 2});
    Drop({0, 0});
    UntilStill();
    EXPECT_EQ(State(), NEW);
    EXPECT_EQ(Player().probBombNum, 1);
    Drop({3, 2});
    UntilStill();
    EXPECT_EQ(Layout(), "..... ..... ...2. ..... .....");
    EXPECT_THAT(ReadyLevels(), ElementsAre(2, 3));
}

TEST_F(Round, AFullBoardEndsTheRoundOnceASecondLaterAndANewOneStartsClean) {
    player.probBombNum = 1;
    Begin(kOneFree, {1, 0});
    Drop({2, 2});
    EXPECT_THAT(ReadyLevels(), IsEmpty());
    ItemManager::Instance()->state = GAME;  // As a pop-up that closes just then would.
    Frames(2);
    // A bomb would free a cell, but a lost round does not take it, even with the state forced back
    // to GAME.
    DropBomb({0, 0});
    Wait(0.8);
    EXPECT_FALSE(Shown("UIGameOver"));
    Wait(0.2);
    EXPECT_TRUE(Shown("UIGameOver"));
    EXPECT_EQ(Saved().probBombNum, 1);

    Wait(3);
    Tap("retryBtn");
    Wait(0.6);
    // The new deal may hold one piece or two, so the later checks compare with its size instead of
    // a fixed number.
    const std::size_t dealt = ReadyLevels().size();
    Drop({2, 2});  // Among the old pieces, which are still spinning away.
    EXPECT_FALSE(ReadyLevels().empty());
    Wait(3);
    EXPECT_FALSE(Shown("UIGameOver"));
    EXPECT_EQ(Board().PlacedPieces().size(), dealt);
    EXPECT_EQ(LayoutOf(Saved().Itemlv), Layout());
    EXPECT_EQ(Saved().Bureauscore, static_cast<int>(dealt));
}

TEST_F(Round, ABoardThatIsFullOnlyWhileSevensVanishPlaysOn) {
    Begin("45454 54545 77.54 54545 45454", {7, 0});
    Drop({2, 2});
    for (const Cell& freed : {Cell{0, 2}, Cell{1, 2}}) {
        for (const auto& piece : Board().ReadyPieces()) piece->Object().Destroy();
        // Levels 1 and 2 match nothing around them, so the two cells that the vanishing 7s give up
        // are filled again without a merge.
        Board().LoadReadyItem(1, freed.x + 1, 0);
        Drop(freed);
    }
    // The last 7 still holds (2, 2). Once it has vanished there is room for exactly one piece,
    // hence the single one dealt below.
    ASSERT_TRUE(Board().IsLost());
    Wait(3);
    EXPECT_FALSE(Shown("UIGameOver"));
    EXPECT_EQ(ReadyLevels().size(), 1U);
}

TEST_F(Round, WhateverIsSavedGivesARoundThatGoesOnOrEnds) {
    Begin("45454 54545 45154 54545 45454", {1, 2});
    Wait(0.5);
    EXPECT_TRUE(Shown("UIGameOver"));

    Begin(kOneFree, {1, 2});
    // The saved pair does not fit into one free cell, so only its first piece is dealt.
    EXPECT_THAT(ReadyLevels(), ElementsAre(1));

    // The saved list is indexed by 5 * x + y: the 3 at index 0 goes to (0, 0) and the 7 at index 3
    // to (0, 3). The 8 and the -1 give empty cells, and so do the entries missing from the short
    // list.
    player.Itemlv = {3, 8, -1, 7};
    player.ready_itemlv.reset();
    player.life_score = player.passNum = std::numeric_limits<int>::max();
    Quit();
    ReplaceFile(dataFolder / "PlayerData.txt", ToJson(player));
    Resume();
    EXPECT_EQ(Layout(), "..... 7.... ..... ..... 3....");
    Drop({2, 2});
    // The drop scores, yet the total must stay at the maximum instead of wrapping round.
    EXPECT_EQ(Saved().life_score, std::numeric_limits<int>::max());
}

TEST_F(Round, TheBestScoreIsCelebratedOnceARoundAndNotInTheFirst) {
    Begin(kEmpty, {1, 2});
    Drop({0, 0});
    EXPECT_EQ(TextOf("bestScore"), "Best:2");
    EXPECT_FALSE(Shown("record_tex"));

    // With an earlier round on record, the 2 points of this drop beat the best of 1 and are
    // celebrated. The first round above also raised the best score, but silently.
    player.IsPlayGame = true;
    player.maxScore = 1;
    Begin(kEmpty, {1, 2});
    Drop({0, 0});
    Wait(0.4);
    EXPECT_EQ(Board().record_tex->GetColor().a, 1);
    EXPECT_TRUE(Board().eff->instantiatedEffect4 && Saved().is_record && Saved().RateReset);
    Wait(4.7);
    // This beats the best score again within the same round, which must not bring the message or
    // the effect back.
    Drop({0, 4});
    Wait(0.4);
    EXPECT_EQ(Board().record_tex->GetColor().a, 0);
    EXPECT_FALSE(Board().eff->instantiatedEffect4);
}

TEST_F(Round, AThresholdOpensTheRatingFirstAndThePropRewardOnTheNextPoint) {
    for (const auto& [organic, threshold] : {std::pair{true, 80}, {false, 50}}) {
        player.isAppReviewed = false;
        // One point short of the threshold, so the single piece dropped reaches it: 79 + 1 = 80
        // for an organic player, 49 + 1 = 50 for others.
        player.life_score = player.item_Score = threshold - 1;
        Begin(kEmpty, {1, 0});
        DataMgr::SetAttribution(organic, "");
        Drop({0, 0});
        EXPECT_TRUE(Shown("UIRate") && !Shown("UIItem"));
        EXPECT_EQ(Saved().item_Score, threshold);
        EXPECT_EQ(Saved().passNum, 2);
        // The rating went first and left item_Score at the threshold. The next point opens the
        // reward and is also the first of the new count.
        Board().ScoreChange(1);
        EXPECT_TRUE(Shown("UIItem"));
        EXPECT_EQ(Saved().item_Score, 1);
    }
}

/// Hasty drops, taps in mid-turn, bombs in mid-merge, pop-ups and restarts.
class RoughPlay : public Round {
protected:
    // Takes one random step. An open game-over screen or pop-up has to be answered first;
    // otherwise the roll, 0 to 99, picks a bomb, a turn, the bin, a menu or, from 23 up, a drop.
    // With no waiting pieces there is nothing to drop or turn, so a bomb is tried whatever the
    // roll. The few frames at the end let the next step fall into a running animation.
    void Act() {
        const Cell cell{dice.Below(0, kBoardSize), dice.Below(0, kBoardSize)};
        const int roll = dice.Below(0, 100);
        if (Shown("UIGameOver")) {
            ++rounds;
            Choose(roll < 50 ? "retryBtn" : "propBtn");
        } else if (Get("popUI").ChildCount() > 0) {
            for (const char* button : {"ClaimBtn", "btnClose", "RestartBtn"})
                if (Shown(button)) return Choose(button);
        } else if (ReadyLevels().empty() || roll < 4) {
            DropBomb(cell);
        } else if (roll < 18) {
            TapReadyArea();
        } else if (roll < 21) {
            DropOnBin();
        } else if (roll < 23) {
            Tap(roll == 21 ? "PauseBtn" : "MenuBtn");
        } else {
            // The offset of up to 50 pixels each way makes some drops land between cells.
            HoldAt(PixelOfCell(SomeFreeCell(cell)) + Vec2{dice.Between(-50, 50), dice.Between(-50, 50)});
            LetGo();
        }
        Frames(dice.Below(0, 14));
    }

    // A full board leaves nothing to choose from, and the random index needs a non-empty range, so
    // the given cell is returned then.
    Cell SomeFreeCell(Cell otherwise) {
        std::vector<Cell> free = AllCells();
        std::erase_if(free, [](Cell cell) { return !Board().GridIsNull(cell); });
        return free.empty() ? otherwise : free[dice.Below(0, std::ssize(free))];
    }

    // Compares the views of the board that have to agree at rest: the grid, the pieces found by
    // cell, the scene and the save.
    void ExpectSoundAtRest() {
        UntilStill();
        Wait(0.6);
        Levels model{};
        for (const Cell& cell : AllCells()) {
            const auto piece = Board().FindItemWithPos(cell);
            model[cell.x][cell.y] = piece ? piece->numLv : 0;
            EXPECT_EQ(Board().GridIsNull(cell), !piece);
        }
        EXPECT_EQ(LayoutOf(Flatten(model)), Layout());
        EXPECT_EQ(LayoutOf(Saved().Itemlv), Layout());
        EXPECT_THAT(LitCells(), IsEmpty());
        EXPECT_LT(glm::length(Board().readyMove->LocalPosition()), 0.01f);
        const std::size_t waiting = ReadyLevels().size();
        // A lost board must show the game-over screen. Otherwise one piece waits, or two if a pair
        // still fits somewhere.
        EXPECT_TRUE(Board().IsLost() ? !!Shown("UIGameOver")
                                     : waiting == 1 || (waiting == 2 && Board().HasDoubleSpace()));
    }

    // The fixed seed makes a failing bout repeatable.
    Random dice{2026};
    int rounds = 0;
};

TEST_F(RoughPlay, LeavesTheBoardSoundWheneverItComesToRest) {
    player.probBombNum = player.probTrashNum = 10;
    Begin(kEmpty, {0});
    for (int bout = 1; bout <= 60 && !HasFailure(); ++bout) {
        SCOPED_TRACE(bout);
        for (int action = 0; action < 15; ++action) Act();
        // Bouts 5, 15 and so on restart before the board has settled; bouts 10, 20 and so on
        // restart at rest, where layout and scores must come back unchanged.
        if (bout % 10 == 5) Resume();  // In the middle of whatever was going on.
        ExpectSoundAtRest();
        if (bout % 10 != 0) continue;

        const auto before = std::tuple{Layout(), Player().Bureauscore, Player().life_score, Player().maxScore};
        Resume();
        EXPECT_EQ(std::tuple(Layout(), Player().Bureauscore, Player().life_score, Player().maxScore), before);
    }
    // Guards the test itself: without some finished rounds the game-over branch of Act would
    // hardly have been exercised.
    EXPECT_GE(rounds, 3);
}

}  // namespace
}  // namespace tessaline
