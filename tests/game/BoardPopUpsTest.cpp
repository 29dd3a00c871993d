/*
 * Opens the pop-ups that lie over the board and checks what each choice leaves behind: pop-up
 * objects, layout, state and saved props. A test sets fields of `player`, begins a round from a
 * layout and a list of ready levels, acts by taps and drops, and waits out ads and animations in
 * game time. The waits matter, since a full board opens the game-over screen only about a second
 * after the round ends, and several tests act within that second.
 */
#include "framework/screens/UIManager.h"
#include "sdk/Listeners.h"
#include "support/BoardTest.h"

namespace tessaline {
namespace {

using namespace testing;
using enum ItemManager::GameState;

// Five rows of five cells, with a digit for a piece's level and a dot for a free cell. A cell's
// first coordinate is its place in the row: (0, 2) and (1, 2) are the first two of the middle row.
constexpr std::string_view kSome = "..... .3... ..... ...5. 1....";
// Ones and twos alternate, so no piece has a like neighbour and nothing can merge.
constexpr std::string_view kFull = "12121 21212 12121 21212 12121";
/// A level 1 on the free cell, (2, 2), merges with nothing and ends the round.
constexpr std::string_view kOneFree = "45454 54545 45.54 54545 45454";
/// A level 1 on (2, 2) fills the board and merges with the ones beside it into a two, which merges no further.
constexpr std::string_view kLastCellMerges = "45454 54545 11.54 54545 45454";

class BoardPopUps : public BoardTest {
protected:
    // A VIP passes the ad gates at once, so tests that expect ads need this off. Those that want
    // no ad turn it on again.
    BoardPopUps() { player.isVip = false; }

    void Open(const std::string& name) {
        UIManager::Instance()->OpenUI(name, true);
        Wait(0.5);
    }
    // The board has no free cell from the start, so the one-second wait is enough to bring up the
    // game-over screen.
    void BeginAtGameOver() {
        Begin(kFull, {3, 0});
        Wait(1);
    }
    /// Taps, and waits out any ad and the close animation.
    void Choose(std::string_view button) {
        Tap(button);
        Wait(5);
    }

    // Counts what the whole pop-up layer holds, so zero rules out leftovers of any screen, not
    // just of the one under test.
    static int PopUpObjects() { return UIManager::Instance()->popUI->ChildCount(); }
    static UIManager& Screens() { return *UIManager::Instance(); }
    static int PlaceOf(const std::string& name) { return Screens().GetUI<UIBase>(name)->Object().SiblingIndex(); }
    /// Trash bins and bombs.
    std::pair<int, int> SavedProps() const { return {Saved().probTrashNum, Saved().probBombNum}; }
    std::vector<std::string> Calls(std::string_view method) const { return driver->app.phone.Calls(method); }
};

TEST_F(BoardPopUps, GameOverClosesTheRoundAndRetryDealsOnceItHasGone) {
    // The round's score and flags start out set, so the check of the save proves that the game
    // over cleared them, while the life score of 77 stays.
    player.life_score = 77, player.Bureauscore = 30;
    player.is_record = player.is_revive = player.isVip = true;
    BeginAtGameOver();
    EXPECT_EQ(TextOf("UIGameOver/lifeScore"), "77");
    EXPECT_TRUE(Saved().IsPlayGame && !Saved().is_record && !Saved().is_revive && Saved().Bureauscore == 0);

    Tap("retryBtn");
    // The pop-up is still closing after 0.2 seconds, so the board must stay in the UI state. The
    // new deal comes only later.
    Wait(0.2);
    EXPECT_EQ(State(), UI);
    Wait(2);
    EXPECT_EQ(Layout(), kEmpty);
    EXPECT_EQ(State(), GAME);
    EXPECT_EQ(PopUpObjects(), 0);
}

TEST_F(BoardPopUps, GameOverGivesPropsAndOneNewBoardHoweverOftenItIsTapped) {
    player.isVip = true;
    BeginAtGameOver();
    Tap("propBtn");
    // The second tap comes before the screen has gone and must add nothing: two of each prop are
    // saved, not four. The save is checked before any wait, so it has to be made at the tap.
    Tap("propBtn");
    EXPECT_EQ(SavedProps(), std::pair(2, 2));
    Wait(2);
    EXPECT_EQ(LayoutOf(Saved().Itemlv), kEmpty);
    EXPECT_EQ(Board().bomb_tex->GetText(), "2");
    EXPECT_EQ(PopUpObjects(), 0);
}

TEST_F(BoardPopUps, GameOverGoesHomeAndLeavesNoPopUpOfTheBoardBehind) {
    Begin(kFull, {3, 0});
    Open("UIPause");  // In the last second of the round, so that the game-over screen covers it.
    Wait(1);
    Choose("UIGameOver/closeBtn");
    EXPECT_THAT(Calls("ShowInterstitialAd"), ElementsAre("ShowInterstitialAd(UIGameOver, listener)"));
    EXPECT_TRUE(Shown("UIMain") && !UIGame::Instance());
    EXPECT_EQ(PopUpObjects(), 0);
    EXPECT_EQ(LayoutOf(Saved().Itemlv), kEmpty);
    // The cleared list of ready levels is saved as a single 0, not as an empty list.
    EXPECT_EQ(Saved().ready_itemlv, std::vector{0});
    EXPECT_THAT(Calls("CreateBanner"), SizeIs(2));
}

TEST_F(BoardPopUps, WhatTheLastPlacementOpensWaitsUnderTheGameOverAndNeverOutlivesTheBoard) {
    for (const std::string opened : {"UIItem", "UIRate"}) {
        for (const bool home : {false, true}) {
            SCOPED_TRACE(opened + (home ? " home" : " retry"));
            const bool rating = opened == "UIRate";
            // A score of 79 is just short of opening the pop-up, so the one drop opens it. The
            // other score stays at 0, and isAppReviewed keeps the rating away when the gift is
            // wanted, so only the pop-up under test opens.
            player.isAppReviewed = !rating;
            player.life_score = rating ? 79 : 0;
            player.item_Score = rating ? 0 : 79;
            Begin(kOneFree, {1, 0});
            Drop({2, 2});
            Wait(1.5);
            ASSERT_TRUE(Shown("UIGameOver") && Screens().GetUIIsOpened(opened));
            // The lower sibling index puts the earned pop-up beneath the game-over screen, though
            // both are open.
            EXPECT_LT(PlaceOf(opened), PlaceOf("UIGameOver"));

            if (!home) {
                Choose("retryBtn");
                EXPECT_EQ(Layout(), kEmpty);
                EXPECT_TRUE(Shown(opened));  // What the round earned is still to be had.
                continue;
            }
            Choose("UIGameOver/closeBtn");
            EXPECT_TRUE(Shown("UIMain") && !UIGame::Instance());
            EXPECT_FALSE(Screens().GetUIIsOpened(opened));
            EXPECT_EQ(PopUpObjects(), 0);

            // A new start after going home must deal a fresh board with ready pieces, with nothing
            // of the closed pop-up in its way.
            Choose("StartBtn");
            UntilStill();
            EXPECT_EQ(Layout(), kEmpty);
            EXPECT_THAT(ReadyLevels(), Not(IsEmpty()));
            EXPECT_EQ(State(), GAME);
            EXPECT_EQ(PopUpObjects(), 0);
        }
    }
}

TEST_F(BoardPopUps, OnceTheRoundIsOverTheBoardsButtonsOpenNothing) {
    Begin(kOneFree, {1, 0});
    Drop({2, 2});
    // Falls between the drop that ends the round and the game-over screen, when the buttons are
    // still in view.
    Wait(0.1);
    ASSERT_FALSE(Shown("UIGameOver"));
    for (const char* button : {"BombBtn", "TrashBtn", "PauseBtn", "MenuBtn"}) Tap(button);
    Wait(0.1);
    EXPECT_EQ(PopUpObjects(), 0);

    Wait(1);
    ASSERT_TRUE(Shown("UIGameOver"));
    Choose("retryBtn");
    EXPECT_EQ(PopUpObjects(), 0);
    EXPECT_EQ(State(), GAME);
    // In the new round the same button works again, so the block must end with the round that
    // caused it.
    Choose("BombBtn");
    EXPECT_TRUE(Shown("UILevelUp"));
}

TEST_F(BoardPopUps, TheRoundIsOverFromTheDropThatFillsTheLastCell) {
    Begin(kOneFree, {1, 0});
    Drop({2, 2});
    driver->Down(PixelOf(Get("BombBtn")));  // Before the board's step has had a frame to decide.
    driver->Up();
    EXPECT_EQ(PopUpObjects(), 0);
    Wait(1.5);
    ASSERT_TRUE(Shown("UIGameOver"));
    Choose("retryBtn");
    EXPECT_EQ(PopUpObjects(), 0);

    // This drop fills the last cell too, but it joins the two ones beside it and so frees cells.
    // The round goes on, and the same press must open the offer.
    Begin(kLastCellMerges, {1, 0});
    Drop({2, 2});
    driver->Down(PixelOf(Get("BombBtn")));
    EXPECT_TRUE(Shown("UILevelUp"));
}

TEST_F(BoardPopUps, TheRoundIsOverOnceTheMergesOnAFullBoardHaveRunTheirCourse) {
    for (const std::string button : {"TrashBtn", "PauseBtn", "MenuBtn", "BombBtn", "a bomb held through the merge"}) {
        SCOPED_TRACE(button);
        // The last entry names no button but a drag of the bomb, which needs a bomb in stock.
        const bool holdsBomb = !button.ends_with("Btn");
        player.probBombNum = holdsBomb ? 1 : 0;
        Begin(kLastCellMerges, {1, 0});
        // The 1 merges with (0, 2) and (1, 2) into a 2 at (2, 2). The 6 and the 7 dropped below
        // fill the two freed cells, so the middle row ends as 76254, full and with no like
        // neighbours.
        Drop({2, 2});
        // The cells that the merge frees are filled again while it runs.
        for (const auto& [cell, level] : {std::pair{Cell{1, 2}, 6}, {Cell{0, 2}, 7}}) {
            // Replaces whatever was dealt with one piece of a known level, so the final layout
            // does not hang on chance.
            for (const auto& piece : Board().ReadyPieces()) piece->Object().Destroy();
            Board().LoadReadyItem(1, level, 0);
            Drop(cell);
        }
        if (holdsBomb) {
            // The bomb is picked up while the merge still runs, when the round is not yet over,
            // and let go only after it is.
            driver->Down(PixelOf(Get("BombBtn")));
            driver->Move(PixelOfCell({4, 4}));
        }
        ASSERT_FALSE(Board().IsAtRest());
        ASSERT_TRUE(WaitUntil([] { return Board().IsAtRest(); }));
        // Acts as soon as the board is at rest, before the game-over screen opens. Letting go of
        // the bomb must neither clear a piece nor use the bomb up.
        holdsBomb ? driver->Up() : Tap(button);
        EXPECT_EQ(PopUpObjects(), 0);
        EXPECT_EQ(LayoutOf(Saved().Itemlv), "45454 54545 76254 54545 45454");
        EXPECT_EQ(Player().probBombNum, player.probBombNum);

        Wait(1.5);
        ASSERT_TRUE(Shown("UIGameOver"));
        Choose("retryBtn");
        EXPECT_EQ(PopUpObjects(), 0);
    }
}

TEST_F(BoardPopUps, TheGiftIsClaimedOrDeclinedBehindAnAd) {
    Begin(kSome, {2, 0});
    Open("UIItem");
    Choose("ClaimBtn");
    EXPECT_THAT(Calls("ShowRewardVideoAd"), ElementsAre("ShowRewardVideoAd(UIItem, listener)"));
    EXPECT_EQ(SavedProps(), std::pair(1, 1));

    for (const char* button : {"NoClaimBtn", "CloseBtn"}) {
        Open("UIItem");
        // Open has already waited 0.5 seconds, so the button is still absent 1.4 seconds after
        // opening and at full size by 2.1.
        Wait(0.9);
        EXPECT_FALSE(Shown("NoClaimBtn"));
        Wait(0.7);
        EXPECT_EQ(Get("NoClaimBtn").LocalScale(), Vec3(1));
        Choose(button);
        EXPECT_EQ(PopUpObjects(), 0);
    }
    EXPECT_THAT(Calls("ShowInterstitialAd"), AllOf(SizeIs(2), Each("ShowInterstitialAd(UIItem, listener)")));
    // Still one of each from the claim above: declining shows an ad but gives nothing.
    EXPECT_EQ(SavedProps(), std::pair(1, 1));
}

TEST_F(BoardPopUps, TheOfferGivesAndSavesJustThePropAskedFor) {
    Begin(kSome, {2, 0});
    // The two refusals come before the claim, so a single bomb in the save afterwards shows that
    // they gave none.
    for (const char* button : {"NoClaimBtn", "CloseBtn", "ClaimBtn"}) {
        Choose("BombBtn");
        EXPECT_TRUE(Shown("propBomb") && !Shown("propTrash"));
        // The text ends in a full-width question mark; an ASCII one would not match.
        EXPECT_EQ(TextOf("con"), "Watch ad to get a bomb？");
        Choose(button);
        EXPECT_EQ(State(), GAME);
    }
    EXPECT_EQ(SavedProps(), std::pair(0, 1));

    Choose("TrashBtn");
    EXPECT_TRUE(Shown("propTrash") && !Shown("propBomb"));
    EXPECT_EQ(TextOf("title"), "Trash bin");
    Choose("ClaimBtn");
    EXPECT_EQ(SavedProps(), std::pair(1, 1));
    EXPECT_THAT(Calls("ShowRewardVideoAd"), AllOf(SizeIs(2), Each("ShowRewardVideoAd(UIItemOne, listener)")));
    // Unlike the gift, this offer can be declined without an interstitial.
    EXPECT_THAT(Calls("ShowInterstitialAd"), IsEmpty());
}

TEST_F(BoardPopUps, ARewardThatComesTwiceOrLateIsGivenOnce) {
    BeginAtGameOver();
    Tap("propBtn");
    // Closes both the pop-up and the board while the ad runs, so the reward arrives when neither
    // screen is there to take it. It must still be saved.
    for (const char* name : {"UIGameOver", "UIGame"}) UIManager::Instance()->CloseUI(name, true);
    VorlanSDK::OnRewardListener::onIosResult(0.01);
    Wait(5);
    EXPECT_EQ(SavedProps(), std::pair(2, 2));

    Begin(kSome, {2, 0});
    Open("UIItem");
    Tap("ClaimBtn");
    // Two answers by hand, and the ad's own may follow during the wait, yet the gift is given
    // once.
    for (int answer = 0; answer < 2; ++answer) VorlanSDK::OnRewardListener::onIosResult(0.01);
    Wait(5);
    EXPECT_EQ(SavedProps(), std::pair(1, 1));
}

TEST_F(BoardPopUps, WhatIsHeldWhenAMergeOpensTheGiftIsNotPlayedBlind) {
    // From 78, the merge of the three ones is enough to open the gift while something is still
    // held.
    player.item_Score = 78;
    player.probBombNum = 1;
    for (const bool bomb : {false, true}) {
        SCOPED_TRACE(bomb);
        Begin("..... ..... 11... ..... ....5", {1, 0});
        Drop({2, 2});
        if (bomb) {
            driver->Down(PixelOf(Get("BombBtn")));
            driver->Move(PixelOfCell({4, 0}));
        } else {
            Wait(0.2);
            HoldOver({2, 4});
            ASSERT_THAT(LitCells(), Not(IsEmpty()));
        }
        Wait(0.5);
        ASSERT_TRUE(Shown("UIItem"));
        // Lets go with the gift on top. The layout must show only the merged 2 and the 5, so
        // neither the held piece nor the bomb was played.
        LetGo();
        UntilStill();
        EXPECT_EQ(Layout(), "..... ..... ..2.. ..... ....5");
        EXPECT_EQ(Board().readyMove->LocalPosition(), Vec3(0));
        EXPECT_THAT(LitCells(), IsEmpty());
    }
}

TEST_F(BoardPopUps, NoChoiceOfThePauseMenuLosesTheBoard) {
    // The ads are those of the one pass. RestartBtn neither keeps the screen nor goes home: a new
    // board screen takes the old one's place, with the same pieces on it.
    struct Case {
        const char* button;
        std::size_t ads;
        bool keepsScreen, goesHome;
    };
    for (const Case& test : {Case{"ContinueBtn", 0, true, false},
                             {"CloseBtn", 1, true, false},
                             {"RestartBtn", 1, false, false},
                             {"ReturnBtn", 1, false, true}}) {
        SCOPED_TRACE(test.button);
        Begin(kSome, {2, 4});
        // This handle turns false once its screen is destroyed, which tells a kept screen from a
        // new one.
        const auto screen = UIGame::Instance();
        // The pop-up is opened directly, so the test sets the state itself. The check for GAME at
        // the end then shows that the choice restored it.
        ItemManager::Instance()->state = UI;
        Open("UIPause");
        Choose(test.button);
        EXPECT_THAT(Calls("ShowInterstitialAd"), AllOf(SizeIs(test.ads), Each(HasSubstr("UIPause"))));
        EXPECT_EQ(static_cast<bool>(screen), test.keepsScreen);
        ASSERT_EQ(static_cast<bool>(Shown("UIMain")), test.goesHome);

        if (test.goesHome) Choose("StartBtn");
        EXPECT_FALSE(Shown("UIMain"));
        EXPECT_EQ(Layout(), kSome);
        EXPECT_THAT(ReadyLevels(), ElementsAre(2, 4));
        EXPECT_EQ(State(), GAME);
        EXPECT_EQ(PopUpObjects(), 0);
    }
}

}  // namespace
}  // namespace tessaline
