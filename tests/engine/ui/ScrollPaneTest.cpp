#include "engine/ui/ScrollPane.h"

#include "support/AppTest.h"

namespace tessaline {
namespace {

using ScrollPaneTest = AppTest;

TEST_F(ScrollPaneTest, ARowFollowsThePointerOnAScaledPaneAndSpringsBackOnBothAxes) {
    Launch("Blank");
    auto& pane = *Spawn(R"({"size": 200, "scale": 2, "components": {"Image": {}, "ScrollPane": {"content": "Row"}},
        "children": [{"name": "Row", "components": {"RowLayout": {"spacing": 20}, "FitToRow": {}},
                      "children": [{"size": [290, 100]}, {"size": 999, "active": false}, {"size": 290}]}]})")
                      .GetComponent<ScrollPane>();
    Frames();
    EXPECT_EQ(pane.content->Size(), Vec2(600, 290));

    const auto moveTo = [this](Vec2 point) { driver->Move(Screen::ToPixels(point)); };
    driver->Down(Screen::ToPixels({0, 0}));
    moveTo({20, 0});
    moveTo({220, 40});
    EXPECT_EQ(pane.ContentPosition(), Vec2d(100, 20));
    moveTo({2000, -2000});
    driver->Up();

    driver->Down(Screen::ToPixels({0, 0}));
    const Vec2d caught = pane.ContentPosition();
    moveTo({20, 0});
    EXPECT_NEAR(glm::distance(pane.ContentPosition(), caught), 0, 0.01) << "caught on its way back, it must not jump";
    driver->Up();

    Wait(2);
    EXPECT_EQ(pane.ContentPosition(), Vec2d(200, -45));
    EXPECT_EQ(pane.NormalizedPosition(), Vec2(0, 1));
}

}  // namespace
}  // namespace tessaline
