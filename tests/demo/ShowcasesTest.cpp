/*
 * Plays through the two showcase scenes as a user would: tapping, waiting, then comparing
 * positions, texts and sprites. One helper searches the driver's tree for a text shown anywhere.
 */
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace tessaline {
namespace {

using namespace testing;

class Showcases : public AppTest {
protected:
    // Matches an entry's whole text, not a part of it. The optional is needed because entries
    // without text are compared too.
    bool Says(const std::string& text) const {
        return std::ranges::count(driver->Tree(), std::optional(text), &Driver::Entry::text) > 0;
    }
};

TEST_F(Showcases, ATappedTileGetsARocket) {
    Launch("Testscene6");
    Tap("Rocket/Four");
    const Handle<SceneObject> rocket = Get("Rockets/Ship");
    Wait(0.8);
    EXPECT_THAT(rocket->Position(), Near(Get("Rocket/Four").Position()));
}

TEST_F(Showcases, WhatIsDroppedDrainsAndComesBackFromItsPool) {
    Launch("Testscene6");
    // Counted before anything is dropped, so the pit is known to be empty again when its children
    // are back to this number.
    const int fixtures = Get("Pit").ChildCount();
    // Two rounds of six boxes and six capsules make 24 drops. The second round reuses six capsules
    // and five boxes, hence 11.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 6; ++i)
            for (const char* button : {"DropBox", "DropCapsule"}) Tap(button);
        ASSERT_TRUE(WaitUntil([&] { return Get("Pit").ChildCount() == fixtures; }));
    }
    // One box of the six stays in its pool to be copied, and another takes its place.
    EXPECT_THAT(TextOf("Tally"), MatchesRegex("24 dropped.* 11 reused.* [1-9][0-9]+ bumps"));
}

TEST_F(Showcases, TheCounterShowsInAnyBuildWhileItsSceneIsOpen) {
    device.developmentBuild = false;
    Launch("Testscene6");
    Wait(1);
    EXPECT_TRUE(Says("FPS 60.0"));
    Tap("FrameRate/Results");
    EXPECT_TRUE(Says("BENCHMARK RESULTS"));
    Tap("Again");
    EXPECT_TRUE(Says("Avg:") && !Shown("ResultsPage"));
    Scene::Current().LoadNow("Blank");
    // The counter showed in a build that is not a development build, and leaving its scene must
    // not have changed that setting.
    EXPECT_FALSE(Application::IsDevelopmentBuild());
}

TEST_F(Showcases, TheStepsReplayToWhereTheyBeganAndTheFramesPause) {
    Launch("Testscene5");
    Wait(1);
    const Vec3 slider = Get("Steps/Slider").Position(), jumper = Get("Jumper").Position();
    // The second tap falls in the middle of the first run. The replay must still return to the
    // original positions and not to those of that moment.
    for (int i = 0; i < 2; ++i, Wait(0.1)) Tap("Steps/Play");
    EXPECT_GT(Get("Steps/Slider").Position().x, slider.x);
    Wait(1);
    EXPECT_THAT(Get("Steps/Slider").Position(), Near(slider));
    EXPECT_THAT(Get("Jumper").Position(), Near(jumper));

    // Each pair names a button and whether the sprite should have changed a second after it.
    for (const auto& [button, moves] : {std::pair{"Frames/Pause", false}, {"Frames/Resume", true}}) {
        Tap(button);
        const auto before = Get("Flipbook").GetComponent<Image>()->GetSprite();
        Wait(1);
        EXPECT_EQ(Get("Flipbook").GetComponent<Image>()->GetSprite() != before, moves);
    }
}

}  // namespace
}  // namespace tessaline
