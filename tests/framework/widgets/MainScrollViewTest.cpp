/*
 * Drives a row of cards that goes round endlessly, by arrows, drags and the wheel, and checks the
 * order in which the cards come to rest. Cards are named by single letters, so an order is a short
 * string such as "BCDEA", in which A has moved to the end. Each test builds a row, acts on it and,
 * unless the row is too short to move, waits for it to settle. The settled row must have its third
 * card in the middle and ask for no more redraws.
 */
#include "framework/widgets/MainScrollView.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "framework/data/DataMgr.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

class MainScrollViewTest : public AppTest {
protected:
    MainScrollViewTest() { Launch("Blank"); }

    /// A card for each letter; a small letter's is hidden.
    void Build(std::string_view names) {
        // Build may run several times in a test, and the old row has to go so that names such as
        // "btnRight" are found in the new one.
        if (carousel) carousel->Object().Destroy();
        std::string cards;
        for (const char name : names) {
            // Capitals sort before 'a' in ASCII, so the comparison yields true for them and false
            // for small letters.
            cards += fmt::format(R"({}{{"name": "{}", "active": {}, "use": "Prefabs/Demo/CarouselCard"}})",
                                 cards.empty() ? "" : ",", name, name < 'a');
        }
        carousel = Spawn(fmt::format(R"({{
            "size": [1080, 500],
            "components": {{"Image": {{}}, "MainScrollView":
              {{"content": "Viewport/Content", "vertical": false, "scrollSensitivity": 620}}}},
            "children": [{{"name": "Viewport", "stretch": true, "children": [
              {{"name": "Content", "components": {{"RowLayout": {{"spacing": 40}}, "FitToRow": {{}}}}, "children": [{}]}},
              {{"name": "btnLeft", "use": "Prefabs/Parts/RoundButton", "position": [-400, 400]}},
              {{"name": "btnRight", "use": "Prefabs/Parts/RoundButton", "position": [400, 400]}}]}}]}})",
                                     cards))
                       .GetComponent<MainScrollView>();
        Frames(2);
    }

    std::string Order() const {
        std::string names;
        for (const auto& card : carousel->content->Children()) names += card->name;
        return names;
    }

    /// The third card must be in the middle of the screen, and the only one that is large and bright.
    void ExpectToRestAs(std::string_view order) {
        // Longer than a move takes. The order must have at least three cards, as the third is read
        // below.
        Wait(0.6);
        // A failed ASSERT leaves only this helper, and so keeps the child lookups below from
        // running on a wrong row.
        ASSERT_EQ(Order(), order);
        EXPECT_FALSE(carousel->isOndrag);
        EXPECT_EQ(carousel->content->Child(2).Position().x, 0);
        for (int i = 0; i < std::ssize(order); ++i) {
            const SceneObject& card = carousel->content->Child(i);
            EXPECT_FLOAT_EQ(card.LocalScale().x, i == 2 ? 1 : 0.8f) << card.name;
            // The card's first child is a cover that dims it: clear on the middle card, opaque on
            // the others.
            EXPECT_FLOAT_EQ(card.Child(0).GetComponent<Image>()->GetColor().a, i == 2 ? 0 : 1) << card.name;
        }
        Screen::TakeInvalidation();
        Frames(3);
        EXPECT_FALSE(Screen::TakeInvalidation());
    }

    void Swipe(std::vector<Vec2> way) {
        driver->Down(Screen::ToPixels({0, 0}));
        for (const Vec2& point : way) driver->Move(Screen::ToPixels(point));
        driver->Up();
    }

    Handle<MainScrollView> carousel;
};

TEST_F(MainScrollViewTest, AnArrowMovesOneCardAndIsDeafMeanwhile) {
    // Four cards are the fewest that move. The second tap falls into the running move and is
    // dropped, so "ABCD" becomes "BCDA" and not "CDAB".
    for (const std::string cards : {"ABCD", "ABCDE", "ABCDEF"}) {
        Build(cards);
        ExpectToRestAs(cards);
        Tap("btnRight");
        Tap("btnRight");
        ExpectToRestAs(cards.substr(1) + "A");
        Tap("btnLeft");
        ExpectToRestAs(cards);
    }
}

TEST_F(MainScrollViewTest, AnyDragThatMovesTheRowCompletesOneCard) {
    // Neither 40 nor 2000 units change the result: one card moves. The direction comes from where
    // the drag ends, so going right to 300 and back to -100 counts as left. Ending at 20, where
    // the first move was, leaves the row as it was, and so does a vertical drag.
    const std::pair<std::vector<Vec2>, const char*> cases[] = {
        {{{-20, 0}, {-40, 0}}, "BCDEA"},
        {{{20, 0}, {700, 0}, {2000, 0}}, "EABCD"},
        {{{0, 50}, {0, 200}}, "ABCDE"},
        {{{20, 0}, {200, 0}, {300, 0}, {-100, 0}}, "BCDEA"},
        {{{20, 0}, {200, 0}, {300, 0}, {20, 0}}, "ABCDE"},
    };
    for (const auto& [way, order] : cases) {
        Build("ABCDE");
        Swipe(way);
        ExpectToRestAs(order);
    }
}

TEST_F(MainScrollViewTest, ADragTakesOverFromAnArrow) {
    Build("ABCDE");
    Tap("btnRight");
    Wait(0.1);
    // The drag replaces the arrow's unfinished move, so the row ends one card further and not two.
    Swipe({{-20, 0}, {-40, 0}});
    ExpectToRestAs("BCDEA");
}

TEST_F(MainScrollViewTest, HidingItInMidDragCompletesTheMove) {
    Build("ABCDE");
    driver->Down(Screen::ToPixels({0, 0}));
    for (const int x : {-20, -200}) driver->Move(Screen::ToPixels({x, 0}));
    carousel->Object().SetActive(false);
    // The release comes while the row is hidden, so the move must be completed without it.
    driver->Up();
    carousel->Object().SetActive(true);
    ExpectToRestAs("BCDEA");
}

TEST_F(MainScrollViewTest, ScrollingPastACardHandsOneRound) {
    Build("ABCDE");
    Input::Current().Move(Screen::ToPixels({0, 0}));
    Input::Current().Scroll({0, -1});
    ExpectToRestAs("BCDEA");
}

TEST_F(MainScrollViewTest, HiddenCardsLeaveForAnOrganicInstallAndReturnForOthers) {
    Build("AbCDEfGH");
    // b and f, built hidden, are taken out of the content altogether, not just skipped.
    ExpectToRestAs("ACDEGH");

    DataMgr::SetAttribution(true, "");
    Get("Content/D").SetActive(false);
    carousel->OnPlayerDataChange();
    ExpectToRestAs("ACEGH");

    DataMgr::SetAttribution(false, "ads");
    carousel->OnPlayerDataChange();
    // b, f and D all return, but not to their alphabetical places.
    ExpectToRestAs("fACbEGHD");

    Build("aBCDE");
    EXPECT_EQ(Order(), "aBCDE") << "the first card is never taken out at the start";
}

TEST_F(MainScrollViewTest, TooFewCardsStandStill) {
    for (const char* cards : {"", "A", "ABC"}) {
        Build(cards);
        Tap("btnRight");
        Swipe({{20, 0}, {200, 0}});
        // Called directly as well, since a row this short must refuse the move itself and not only
        // the tap or drag that leads to it.
        carousel->OnContentMove(true);
        carousel->OnPlayerDataChange();
        Wait(1);
        EXPECT_EQ(Order(), cards);
    }
}

}  // namespace
}  // namespace tessaline
