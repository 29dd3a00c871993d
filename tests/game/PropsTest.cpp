/*
 * Plays real gestures against a running board to pin down when the bin and the bomb are used up,
 * what they remove and what they score. The tests change the player record where they need to, let
 * Begin start a round with a layout and the waiting levels, and read the outcome from the scene,
 * the live player or the saved one. A layout string lists the rows from the top, y = 4, down to y
 * = 0, with x running along each group.
 */
#include "support/BoardTest.h"

namespace tessaline {
namespace {

using testing::ElementsAre;
using Props = BoardTest;

TEST_F(Props, TheBinTakesAPairForOnePropAndNoRestartBringsItBack) {
    player.probTrashNum = 1;
    Begin(kEmpty, {6, 7});
    EXPECT_EQ(TextOf("trash_tex"), "1");
    const auto discarded = Board().ReadyPieces();
    DropOnBin();
    const auto dealt = ReadyLevels();
    EXPECT_TRUE(Shown("trashAddImg") && !Shown("trash_tex"));
    Wait(0.8);
    EXPECT_FALSE(discarded[0] || discarded[1] || Board().trashAn.IsRunning());

    Resume();
    EXPECT_EQ(ReadyLevels(), dealt);
    EXPECT_LE(dealt.back(), 3);
    // The only bin is spent, so this drop opens the pop-up and leaves the waiting pieces alone.
    DropOnBin();
    EXPECT_EQ(TextOf("title"), "Trash bin");
    EXPECT_EQ(ReadyLevels(), dealt);
    EXPECT_EQ(Player().probTrashNum, 0);
}

TEST_F(Props, TheBombTakesThePieceUnderItAndOnlyASevenScores) {
    options.size = {540, 1170};
    player.probBombNum = 2;
    Begin("..... ..... .37.. ..... .....", {1, 0});
    DropBomb({0, 0});
    Drag(PixelOf(Get("BombBtn")), PixelOf(*Board().readyMove));
    EXPECT_EQ(Player().probBombNum, 2);

    // At 0.49 of the way the bomb is still nearer to (1, 2), so the 3 goes and the 7 stays.
    Drag(PixelOf(Get("BombBtn")), glm::mix(PixelOfCell({1, 2}), PixelOfCell({2, 2}), 0.49f));
    EXPECT_EQ(LayoutOf(Saved().Itemlv), "..... ..... ..7.. ..... .....");
    DropBomb({1, 2});  // Still shrinking there.
    EXPECT_EQ(Saved().probBombNum, 1);
    EXPECT_EQ(Saved().Bureauscore, 0);

    DropBomb({2, 2});
    Wait(0.42);
    EXPECT_EQ(Layout(), kEmpty);
    EXPECT_EQ(Saved().Bureauscore, 1);
    EXPECT_EQ(PixelOf(Get("BombBtn/Bomb")), PixelOf(Get("BombBtn")));
    EXPECT_EQ(Get("PropBtn").SiblingIndex(), 7);
    // With both bombs gone, a press is enough to open the pop-up; no drag is needed.
    driver->Down(PixelOf(Get("BombBtn")));
    EXPECT_EQ(TextOf("title"), "Bomb");
}

TEST_F(Props, BothButtonsGiveUnderAPress) {
    player.probBombNum = player.probTrashNum = 1;
    Begin(kEmpty, {1, 0});
    for (const char* face : {"TrashBtn/Face", "BombBtn/Face"}) {
        driver->Down(PixelOf(Get(face)));
        Wait(0.1);
        EXPECT_LT(Get(face).LocalScale().x, 1) << face;
        driver->Up();
        Wait(0.1);
        EXPECT_EQ(Get(face).LocalScale().x, 1) << face;
    }
}

TEST_F(Props, TheBinCostsNothingOnceTheRoundIsOver) {
    player.probTrashNum = 1;
    // The alternating levels fill the board without a match, so the round is already lost although
    // the game-over screen has yet to appear.
    Begin("12121 21212 12121 21212 12121", {3, 0});
    DropOnBin();
    EXPECT_FALSE(Shown("UIGameOver"));
    EXPECT_EQ(Saved().probTrashNum, 1);
}

TEST_F(Props, TheBombSparesARunningMergeButMayTakeThePieceThatWaitsForIt) {
    player.probBombNum = 1;
    Begin("..... ....4 11..4 ..... .....", {1, 4});
    Drop({2, 2});
    DropBomb({2, 2});
    EXPECT_EQ(Player().probBombNum, 1);
    // The pair put its 1 on (2, 2), which completes three 1s, and its 4 on (3, 2), next to the 4
    // on (4, 2). Bombing that 4 leaves the other two one short of a merge.
    DropBomb({3, 2});
    UntilStill();
    EXPECT_EQ(Layout(), "..... ....4 ..2.4 ..... .....");
    EXPECT_EQ(Player().probBombNum, 0);
}

TEST_F(Props, APressOnTheMaskEndsTheAiming) {
    Begin("1.... ..... ..... ..... .....", {1, 0});
    Item& piece = *Board().PlacedPieces()[0];
    Board().propMask->SetActive(true);
    Board().Tip->SetActive(true);
    ItemManager::Instance()->state = ItemManager::GameState::PROP;
    piece.PropStateAnStart();
    Wait(0.8);
    EXPECT_NEAR(piece.img->GetColor().a, 0.5f, 0.01);

    Tap(PixelOfCell({2, 2}));
    Wait(0.5);
    EXPECT_EQ(piece.img->GetColor(), kWhite);
    EXPECT_FALSE(Shown("propMask") || Shown("Tip"));
    EXPECT_EQ(State(), ItemManager::GameState::GAME);
}

}  // namespace
}  // namespace tessaline
