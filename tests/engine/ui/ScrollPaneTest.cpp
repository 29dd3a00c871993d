/*
 * Drives scroll panes in a blank scene with a scripted pointer and single frames. The first test
 * follows one content through a drag, a pull past its edges and the way back; the second checks
 * that a late change of size wakes the sleeping loop once.
 */
#include "engine/ui/ScrollPane.h"

#include "support/AppTest.h"

namespace tessaline {
namespace {

using ScrollPaneTest = AppTest;

/// Gives the content a new size in its late step, after the pane's own, as a list that fills itself may.
class LateResizer : public Component {
public:
    // Zero means that no resize is pending.
    Vec2 size;

protected:
    void OnLateFrame() override {
        // The exchange clears the request as it is used, so the loop can sleep again afterwards.
        if (size != Vec2(0)) GetComponent<ScrollPane>()->content->SetSize(std::exchange(size, Vec2(0)));
    }
    double NextFrameIn() const override { return size != Vec2(0) ? 0 : kNeverDue; }
};

TEST_F(ScrollPaneTest, ARowFollowsThePointerOnAScaledPaneAndSpringsBackOnBothAxes) {
    Launch("Blank");
    auto& pane = *Spawn(R"({"size": 200, "scale": 2, "components": {"Image": {}, "ScrollPane": {"content": "Row"}},
        "children": [{"name": "Row", "components": {"RowLayout": {"spacing": 20}, "FitToRow": {}},
                      "children": [{"size": [290, 100]}, {"size": 999, "active": false}, {"size": 290}]}]})")
                      .GetComponent<ScrollPane>();
    Frames();
    // Two active children of 290 and one spacing of 20 make 600; the inactive 999 takes no room.
    EXPECT_EQ(pane.content->Size(), Vec2(600, 290));

    const auto moveTo = [this](Vec2 point) { driver->Move(Screen::ToPixels(point)); };
    driver->Down(Screen::ToPixels({0, 0}));
    moveTo({20, 0});
    moveTo({220, 40});
    // The drag counts from (20, 0), so the pointer went (200, 40), which is (100, 20) at scale 2.
    EXPECT_EQ(pane.ContentPosition(), Vec2d(100, 20));
    moveTo({2000, -2000});
    driver->Up();

    driver->Down(Screen::ToPixels({0, 0}));
    const Vec2d caught = pane.ContentPosition();
    moveTo({20, 0});
    EXPECT_NEAR(glm::distance(pane.ContentPosition(), caught), 0, 0.01) << "caught on its way back, it must not jump";
    driver->Up();

    Wait(2);
    // Half of what overhangs the pane: (600 - 200) / 2 and (290 - 200) / 2, at the left and top
    // edges.
    EXPECT_EQ(pane.ContentPosition(), Vec2d(200, -45));
    EXPECT_EQ(pane.NormalizedPosition(), Vec2(0, 1));
}

TEST_F(ScrollPaneTest, AContentResizedAfterThePanesLateStepIsHeardOfInTheNextFrame) {
    Launch("Blank");
    auto& pane = *Spawn(R"({"size": 200, "components": {"Image": {}, "ScrollPane": {"content": "Row"}},
        "children": [{"name": "Row", "size": 400}]})")
                      .GetComponent<ScrollPane>();
    std::vector<Vec2> heard;
    pane.onValueChanged.Add(pane, [&](Vec2 position) { heard.push_back(position); });
    Frames();
    pane.Object().AddComponent<LateResizer>().size = {400, 800};
    Frames();
    ASSERT_EQ(pane.content->Size(), Vec2(400, 800));
    const auto before = heard.size();
    EXPECT_EQ(driver->app.engine.SecondsUntilDue(), 0) << "nobody has heard of the new size";
    Frames();
    EXPECT_EQ(heard.size(), before + 1);
    EXPECT_EQ(driver->app.engine.SecondsUntilDue(), kNeverDue);
}

}  // namespace
}  // namespace tessaline
