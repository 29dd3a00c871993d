/*
 * Exercises a list that shows many entries with a few reused items, from layout and scrolling to
 * loops, snapping, the scrollbar and empty lists. Build spawns a view centred on the screen, so
 * the expected places can be worked out from its size of 300 × 450. Each item is named after the
 * entry it shows, and the helpers read entries and places back through those names. Content
 * positions are doubles; on a vertical list y grows as it scrolls down, on a horizontal one x
 * falls as it scrolls right. Items catch up with a new position when a frame runs.
 */
#include "framework/widgets/ScrollView.h"

#include <fmt/core.h>

#include "engine/ui/Input.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A view of 300 × 450 in the middle of the screen.
class ScrollViewTest : public AppTest {
protected:
    ScrollViewTest() { Launch("Blank"); }

    // The fields go inside the ScrollView's JSON object after a comma, so they must be a list of
    // members without braces. The Bar is spawned each time but serves the list only if the fields
    // name it.
    void Build(std::string_view fields, std::string_view itemSize = "100") {
        if (view) view->Object().Destroy();
        view = Spawn(fmt::format(R"({{
            "size": [300, 450],
            "components": {{"Image": {{}}, "ScrollView": {{"m_Content": "Viewport/Content", "m_Prefab": "Item", {}}}}},
            "children": [
              {{"name": "Viewport", "stretch": true, "children": [{{"name": "Content"}}]}},
              {{"name": "Item", "size": {}}},
              {{"name": "Bar", "position": [400, 0], "size": [20, 400],
                "components": {{"Image": {{}}, "Scrollbar": {{"vertical": true, "handle": "Handle"}}}},
                "children": [{{"name": "Handle"}}]}}]}})",
                                 fields, itemSize))
                   .GetComponent<ScrollView>();
        view->m_OnItemRender.Add([this](int entry, SceneObject&) { rendered.push_back(entry); });
        Frames(3);
        // Drops what was rendered while the list was set up, so tests see only what their own
        // actions cause.
        rendered.clear();
    }

    /// The entries of the active items, in reading order.
    std::vector<int> Entries() const {
        // The map sorts by its key: negated y puts the highest line first, then x goes from left
        // to right. Spare items are inactive and left out.
        std::map<std::pair<float, float>, int> byPlace;
        for (const auto& item : view->content->Children())
            if (item->IsActive()) byPlace[{-item->Position().y, item->Position().x}] = std::stoi(item->name);
        std::vector<int> entries;
        for (const auto& [place, entry] : byPlace) entries.push_back(entry);
        return entries;
    }

    /// An item's top left corner from the view's, rightward and downward.
    Vec2 PlaceOf(int entry) const {
        // The view's left edge is at -150 and its top at 225, world y pointing up. An item with
        // its top at 215 is 10 down.
        const Rect item = Get(fmt::format("Content/{}", entry)).WorldBounds();
        return {item.min.x + 150, 225 - item.max.y};
    }

    void MoveTo(double y) {
        view->SetContentPosition({0, y});
        Frames();
    }
    void Fling(float up) { Drag(Screen::ToPixels({0, 0}), Screen::ToPixels({0, up})); }
    double Y() const { return view->ContentPosition().y; }

    void ExpectToComeToRest() {
        // Five seconds outlast any fling, spring or snap here. After that, a list that still asks
        // for redraws has not settled.
        Wait(5);
        Screen::TakeInvalidation();
        Frames(5);
        EXPECT_FALSE(Screen::TakeInvalidation());
    }

    Handle<ScrollView> view;
    std::vector<int> rendered;
};

TEST_F(ScrollViewTest, FillsItemsOnlyWhenTheFirstLineChanges) {
    Build(R"("m_NumItems": 100, "m_ItemSize": [5, 5])");
    // The height is 100 × 100, so the size comes from the template and not from "m_ItemSize".
    EXPECT_EQ(view->content->Size(), Vec2(300, 10000));
    EXPECT_THAT(Entries(), ElementsAre(0, 1, 2, 3, 4, 5));

    // At 99 the first line is still 0, and moving the items is enough. At 100 it becomes 1, and
    // all six are filled again.
    MoveTo(99);
    EXPECT_THAT(rendered, IsEmpty());
    MoveTo(100);
    EXPECT_THAT(rendered, UnorderedElementsAre(1, 2, 3, 4, 5, 6));

    view->SetNumItems(2);
    ExpectToComeToRest();
    EXPECT_THAT(Entries(), ElementsAre(0, 1));
    // Items no longer needed are kept, inactive, and not destroyed.
    EXPECT_EQ(view->content->ChildCount(), 6);
}

TEST_F(ScrollViewTest, LaysOutAGridOnEitherAxis) {
    const std::string grid = R"("m_NumItems": 21, "m_FixedCount": 2, "m_Space": [10, 20],
                                "m_Margin": {"left": 130, "right": 2, "top": 150, "bottom": 4})";
    Build(grid);
    // 21 entries, two to a line, make 11 lines: 11 × 100 + 10 × 20 = 1300, plus margins of 154.
    // Across, two cells and a gap make 210, plus 132.
    EXPECT_EQ(view->content->Size(), Vec2(132 + 210, 154 + 11 * 120 - 20));
    EXPECT_EQ(PlaceOf(0), Vec2(130, 150)) << "a margin wider than a cell must not hide the first line";
    EXPECT_EQ(PlaceOf(3), Vec2(240, 270));

    Build(grid + R"(, "m_MotionType": "Horizontal")");
    // The lines are now columns, and the content is as high as the view although two rows and the
    // margins need only 374.
    EXPECT_EQ(view->content->Size(), Vec2(132 + 11 * 110 - 10, 450));
    EXPECT_EQ(PlaceOf(2), Vec2(240, 150));
    view->ScrollTo(5, 0);
    Frames();
    EXPECT_EQ(PlaceOf(11), Vec2(10, 270));
}

TEST_F(ScrollViewTest, TheFarEndOfALongListIsAsExactAsItsStart) {
    Build(R"("m_NumItems": 100000, "m_Space": [0, 0.5])", "[100, 333]");
    view->ScrollTo(99990, 0.3f);
    Wait(0.3);
    EXPECT_NEAR(PlaceOf(99990).y, 0.5, 0.01);

    // Steps far finer than a float could take at 33 million, across a line.
    const double start = Y();
    for (int step = 1; step <= 20; ++step) {
        MoveTo(start + step * 0.1);
        // At this distance neighbouring floats are 2 apart, so steps of 0.1 would be lost if the
        // position were ever narrowed before the view's offset is taken off.
        EXPECT_NEAR(PlaceOf(99991).y, 334 - step * 0.1, 0.01);
    }
    Fling(2000);
    ExpectToComeToRest();
    EXPECT_NEAR(PlaceOf(99999).y, 450 - 333, 0.01);
    // Three items suffice for 100000 entries, since no more than three lines of 333 can touch a
    // view of 450.
    EXPECT_EQ(view->content->ChildCount(), 3);

    view->BackTop();
    Frames();
    EXPECT_EQ(PlaceOf(0), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ALoopRepeatsBothWaysAndScrollsTheShortWayRound) {
    Build(R"("m_NumItems": 3, "m_Loop": true)");
    EXPECT_THAT(Entries(), ElementsAre(0, 1, 2, 0, 1, 2));
    MoveTo(-50);
    // At -50 the top line is line -1, which shows the last entry. With ten entries the same
    // position shows 9 there.
    EXPECT_THAT(Entries(), ElementsAre(2, 0, 1, 2, 0, 1));
    view->SetNumItems(10);
    EXPECT_THAT(Entries(), ElementsAre(9, 0, 1, 2, 3, 4));

    for (auto [target, y] : {std::pair{7, -300}, {1, 100}, {6, 600}}) {
        view->ScrollTo(target, 0);
        Frames();
        EXPECT_EQ(Y(), y) << "to " << target;
    }
    view->SetLoop(false);
    EXPECT_THAT(Entries(), ElementsAre(6, 7, 8, 9));
}

TEST_F(ScrollViewTest, ScrollingPastAnEndOfAPlainListRestsAtThatEnd) {
    // 30 entries of 100 with margins wider than the gaps, scrolled from line 10. A line rests with the gap before it
    // showing: line i at 130 + 120 i down, or 120 + 110 i across. The ends are where the margins show; with no ends to
    // hold it, the list stops at its last line. A loop has no margin on its axis and goes the short way round, so −1 is
    // line −1 and 57 is line −3, at 120 i − 20 or 110 i − 10.
    const std::string list = R"("m_NumItems": 30, "m_Space": [10, 20],
                                "m_Margin": {"left": 130, "right": 20, "top": 150, "bottom": 40})";
    // Marks the cases that call BackTop instead of ScrollTo; no case scrolls to this value.
    constexpr int kBackTop = std::numeric_limits<int>::min();
    // Content length less the view's: 190 + 3000 + 580 - 450 = 3320 down, and 150 + 3000 + 290 -
    // 300 = 3140 across.
    const double down = 150 + 40 + 30 * 100 + 29 * 20 - 450, across = 130 + 20 + 30 * 100 + 29 * 10 - 300;
    const char* const unrestricted = R"("m_MovementType": "Unrestricted")";
    const char* const loop = R"("m_Loop": true)";
    const std::tuple<const char*, const char*, int, double> cases[] = {
        {"Vertical", "", -1, 0},
        {"Vertical", "", -45, 0},
        {"Vertical", "", kBackTop, 0},
        {"Vertical", "", 0, 0},
        {"Vertical", "", 12, 130 + 120 * 12},
        {"Vertical", "", 30, down},
        {"Vertical", "", 37, down},
        {"Vertical", unrestricted, -1, 0},
        {"Vertical", unrestricted, kBackTop, 0},
        {"Vertical", unrestricted, 37, 130 + 120 * 29},
        {"Horizontal", "", -1, 0},
        {"Horizontal", "", kBackTop, 0},
        {"Horizontal", "", 12, -(120 + 110 * 12)},
        {"Horizontal", "", 30, -across},
        {"Horizontal", "", 65, -across},
        {"Horizontal", unrestricted, kBackTop, 0},
        {"Horizontal", unrestricted, 65, -(120 + 110 * 29)},
        {"Vertical", loop, kBackTop, -20},
        {"Vertical", loop, -1, -120 - 20},
        {"Vertical", loop, 57, -120 * 3 - 20},
        {"Horizontal", loop, kBackTop, 10},
        {"Horizontal", loop, -1, 110 + 10},
        {"Horizontal", loop, 57, 110 * 3 + 10},
    };
    for (const auto& [motion, fields, target, rest] : cases) {
        Build(fmt::format(R"({}, "m_MotionType": "{}"{}{})", list, motion, *fields ? ", " : "", fields));
        view->ScrollTo(10, 0);
        Frames();
        if (target == kBackTop)
            view->BackTop();
        else
            view->ScrollTo(target, 0.3f);
        ExpectToComeToRest();
        const int axis = std::string_view(motion) == "Vertical" ? 1 : 0;
        EXPECT_EQ(view->ContentPosition()[axis], rest)
            << motion << " " << fields << (target == kBackTop ? " back to the top" : fmt::format(" to {}", target));
    }
}

TEST_F(ScrollViewTest, TheMovementTypeDecidesWhatHappensBeyondAnEnd) {
    for (auto [type, pulled, rested] :
         {std::tuple{"Clamped", 0., 0.}, {"Elastic", -90., 0.}, {"Unrestricted", -200., -200.}}) {
        Build(fmt::format(R"("m_NumItems": 20, "m_Inertia": false, "m_MovementType": "{}")", type));
        driver->Down(Screen::ToPixels({0, 0}));
        driver->Move(Screen::ToPixels({0, -40}));
        // The drag starts at the first move, so the pull is 200 and not 240. Unrestricted follows
        // it fully, Elastic gives way by about 90 and springs back, Clamped stays put. The 70
        // sideways has no effect on a vertical list.
        driver->Move(Screen::ToPixels({70, -240}));
        EXPECT_NEAR(Y(), pulled, 1) << type;
        driver->Up();
        ExpectToComeToRest();
        EXPECT_EQ(view->ContentPosition(), Vec2d(0, rested)) << type;
    }
}

TEST_F(ScrollViewTest, AFlingRunsOnUntilAPressStopsIt) {
    Build(R"("m_NumItems": 100)");
    Fling(200);
    const double released = Y();
    Wait(0.3);
    EXPECT_GT(Y(), released + 100);
    Tap(Screen::ToPixels({0, 0}));
    const double stopped = Y();
    ExpectToComeToRest();
    // The tap must end the motion for good: the fling may not resume once the pointer is up.
    EXPECT_EQ(Y(), stopped);
}

TEST_F(ScrollViewTest, AutoAttachRestsALineOneGapInsideTheEdgeButNeverBeyondAnEnd) {
    for (const char* inertia : {"true", "false"}) {
        Build(fmt::format(R"("m_NumItems": 40, "m_Space": [0, 10], "m_AutoAttach": true, "m_Inertia": {})", inertia));
        Fling(200);
        ExpectToComeToRest();
        EXPECT_GT(Y(), 0);
        // Lines are 110 apart, and one rests 10 below the top edge when Y + 10 is a multiple of
        // 110, as at 100 or 210.
        EXPECT_EQ(std::fmod(Y() + 10, 110), 0);
        Fling(9000);
        ExpectToComeToRest();
        // The end is at 40 × 110 - 10 - 450 = 3940, where no line is in its resting place. The end
        // wins, and the last entry sits at 450 - 100.
        EXPECT_EQ(PlaceOf(39).y, 350);
    }
}

TEST_F(ScrollViewTest, TheScrollbarAndTheWheelMoveTheListAndTheBarFollows) {
    Build(R"("m_NumItems": 18, "m_ScrollSensitivity": 135, "m_VerticalScrollbar": "Bar",
             "m_VerticalScrollbarVisibility": "AutoHideAndExpandViewport", "m_VerticalScrollbarSpacing": 6)");
    // The bar's width of 20 and the spacing of 6 come off the right edge: 150 - 26 = 124. The
    // handle takes the visible share of the bar, 400 × 450 / 1800 = 100.
    EXPECT_EQ(view->viewport->WorldBounds(), (Rect{{-150, -225}, {124, 225}}));
    EXPECT_EQ(Get("Handle").Size().y, 100);
    std::vector<float> heard;
    view->onValueChanged.Add([&](Vec2 position) { heard.push_back(position.y); });

    Input::Current().Move(Screen::ToPixels({0, 0}));
    Input::Current().Scroll({0, -5});
    Frames(3);
    // Five notches of 135 are 675, half of the 1350 the list can travel. The change is announced
    // once, not on every frame.
    EXPECT_THAT(heard, ElementsAre(0.5f));
    EXPECT_NEAR(Get("Handle").Position().y, 0, 0.01);
    Tap(Screen::ToPixels({400, -190}));
    EXPECT_EQ(PlaceOf(17).y, 350);
    view->SetNormalizedPosition({0, 1});
    Frames();
    EXPECT_EQ(PlaceOf(0).y, 0);
    // Normalized 1 is the top. The handle's centre stops half its length short of the bar's end,
    // at 200 - 50.
    EXPECT_NEAR(Get("Handle").Position().y, 150, 0.01);

    // Four entries need 400 of 450, so the bar hides and the viewport takes its space back.
    view->SetNumItems(4);
    ExpectToComeToRest();
    EXPECT_FALSE(Shown("Bar"));
    EXPECT_EQ(view->viewport->Size(), Vec2(300, 450));
}

TEST_F(ScrollViewTest, TheScaleCurveShrinksItemsAwayFromTheViewportsPivot) {
    Build(R"("m_NumItems": 20, "m_ScaleCurve": true)");
    // Entry 2 has its centre at 250, and at 25 that falls on the view's middle, 225. At 50 the
    // centre of entry 0 lies on the top edge, where the scale is 0.75.
    MoveTo(25);
    EXPECT_FLOAT_EQ(Get("Content/2").LocalScale().x, 1);
    MoveTo(50);
    EXPECT_FLOAT_EQ(Get("Content/0").LocalScale().x, 0.75f);
}

TEST_F(ScrollViewTest, AListWithNothingToShowDoesNothing) {
    // In the third case items of size 0 without gaps make lines of no length, so dividing by the
    // line length would give a position that is not finite.
    for (auto [fields, itemSize] : {std::pair{R"("m_NumItems": 0)", "100"},
                                    {R"("m_NumItems": 0, "m_Loop": true, "m_FixedCount": 0)", "100"},
                                    {R"("m_NumItems": 9, "m_Loop": true, "m_AutoAttach": true)", "0"}}) {
        Build(fields, itemSize);
        view->ScrollTo(3, 0.1f);
        Fling(200);
        ExpectToComeToRest();
        EXPECT_TRUE(std::isfinite(Y())) << fields;
        EXPECT_THAT(rendered, IsEmpty()) << fields;
    }
}

TEST_F(ScrollViewTest, ANewTemplateEmptiesTheListUntilItIsReset) {
    Build(R"("m_NumItems": 20)");
    view->SetPrefab(Spawn(R"({"size": [100, 225]})"));
    MoveTo(300);
    // The old items are gone, and scrolling alone brings up none from the new template.
    EXPECT_THAT(Entries(), IsEmpty());
    view->ResetList();
    Frames();
    EXPECT_THAT(Entries(), ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace tessaline
