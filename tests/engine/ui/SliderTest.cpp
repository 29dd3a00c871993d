/*
 * Sets sliders by value and by pointer in a blank scene, and checks the fill, the handle and what
 * listeners hear.
 */
#include "engine/ui/Slider.h"

#include "support/AppTest.h"

namespace tessaline {
namespace {

using SliderTest = AppTest;

TEST_F(SliderTest, AProgressBarFillsByItsValueAndIgnoresThePointer) {
    Launch("Blank");
    auto& slider = *Spawn(R"({"name": "Bar", "use": "Prefabs/Parts/ProgressBar"})").GetComponent<Slider>();
    // The full bar is 720 wide, so 0.25 gives 180; values outside 0 to 1 are clamped, and NaN
    // counts as 0.
    for (auto [value, width] : {std::pair{0.25f, 180.f}, {7.f, 720.f}, {-1.f, 0.f}, {std::nanf(""), 0.f}}) {
        slider.SetValue(value);
        Tap("Bar");
        EXPECT_EQ(Get("Fill").WorldBounds(), (Rect{{-360, -18}, {-360 + width, 18}})) << value;
    }
}

TEST_F(SliderTest, TheTrackJumpsToThePointerButTheHandleKeepsItsGrip) {
    Launch("Blank");
    auto& slider = *Spawn(R"({"size": [400, 40], "components": {"Image": {}, "Slider": {"handle": "Handle"}},
                              "children": [{"name": "Handle", "size": [80, 40]}]})")
                        .GetComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float value) { heard.push_back(value); });

    Tap(Screen::ToPixels({100, 0}));
    Tap(Screen::ToPixels({130, 0}));
    // 100 on a track from -200 to 200 is 0.75. The second tap lands on the handle, which spans 60
    // to 140, and changes nothing.
    EXPECT_THAT(heard, testing::ElementsAre(0.75f));
    Drag(Screen::ToPixels({130, 0}), Screen::ToPixels({-70, 300}));
    // Gripped 30 right of its centre, the handle ends at -70 - 30 = -100, which is 0.25.
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-5);
    EXPECT_NEAR(Get("Handle").Position().x, -100, 0.01);
}

}  // namespace
}  // namespace tessaline
