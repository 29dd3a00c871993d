/*
 * Exercises the long list, the looping cards and the button tip, including whether the screen
 * comes to rest once nothing moves.
 */
#include "engine/platform/Screen.h"
#include "framework/audio/AudioManager.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

using WidgetScenesTest = AppTest;

TEST_F(WidgetScenesTest, TheLongListReachesItsLastEntryWithTheSameFewItemsAndThenRests) {
    Launch("Testscene4");
    Frames(3);
    const SceneObject& content = Get("LongList/Viewport/Content");
    EXPECT_EQ(content.ChildCount(), 6);

    Drag(PixelOf(Get("Handle")), Screen::ToPixels({438, -900}));
    Drag(PixelOf(Get("Loop")), PixelOf(Get("Loop")) + Vec2{130, 0});
    Tap("btnRight");
    Wait(3);
    // Items are named from 0 and labelled from 1, so item 99999 is the last of 100000.
    EXPECT_EQ(TextOf("99999/Label"), "Entry 100000");
    EXPECT_EQ(content.ChildCount(), 6);
    EXPECT_EQ(Get("Card4").Position().x, 0);

    // Taking the flag also clears it, so it can be set again only by something that redraws during
    // the ten frames.
    Screen::TakeInvalidation();
    Frames(10);
    EXPECT_FALSE(Screen::TakeInvalidation());
}

TEST_F(WidgetScenesTest, AButtonSoundsOnceAndItsTipHidesItselfEachTime) {
    Launch("Testscene5");
    Tap("Buttons/Sound");
    const auto channel = AudioManager::Instance->allAudioSource[1];
    EXPECT_EQ(channel->Plays(), 1);
    EXPECT_EQ(channel->clip, Resources::Load<AudioClip>("Sound/UniversalBtnClick"));

    for (const char* text : {"Click", "Through the hole"}) {
        // Still shown after 1.4 seconds and gone by 1.55. The tap at the end of the pass starts
        // the tip's full time again.
        Wait(1.4);
        EXPECT_EQ(TextOf("Tip/Label"), text);
        Wait(0.15);
        EXPECT_FALSE(Shown("Tip"));
        Tap("Hollow/Target");
    }
}

}  // namespace
}  // namespace tessaline
