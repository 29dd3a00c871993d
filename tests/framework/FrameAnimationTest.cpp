/*
 * Drives sprite animations through a real engine loop and reads the result from the last character
 * of the shown sprite's path. Each test spawns animators next to one FrameController, which must
 * exist before they start, then advances time in fixed steps or lets the loop sleep until it is
 * due. With five frames over one second and steps of 0.02 s, a frame changes every 11 steps, and
 * most step counts below are built on that.
 */
#include <fmt/core.h>

#include <cmath>
#include <functional>

#include "engine/platform/Time.h"
#include "engine/scene/Wakeup.h"
#include "framework/widgets/FrameAnimator.h"
#include "framework/widgets/FrameController.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

class FrameAnimation : public AppTest {
protected:
    FrameAnimation() {
        Launch("Blank");
        Spawn(R"({"components": {"FrameController": {}}})");
    }

    /// Five frames over a second, unless `fields` says otherwise.
    FrameAnimator& Make(std::string_view fields = R"("自动播放": true)") {
        // The caller's fields come last in the FrameAnimator object, so they can repeat a key such
        // as frameSprites.
        SceneObject& object =
            Spawn(fmt::format(R"({{"components": {{"Image": {{}}, "SpriteRenderer": {{}}, "FrameAnimator": {{
            "frameSprites": ["Images/Item/1", "Images/Item/2", "Images/Item/3", "Images/Item/4", "Images/Item/5"], {}}}}}}})",
                              fields));
        // One step runs before the animator is handed out, so the counts in the tests start after
        // it.
        Steps(1);
        return *object.GetComponent<FrameAnimator>();
    }

    void Steps(int count) {
        while (count-- > 0) driver->app.engine.RunFrame(0.02);
    }

    double Due() const { return driver->app.engine.SecondsUntilDue(); }

    /// The numeral on the sprite shown; '-' for none.
    static char Showing(const FrameAnimator& animator) {
        const auto& sprite = animator.img->GetSprite();
        EXPECT_EQ(animator.sp->GetSprite(), sprite);
        return sprite ? sprite->Path().back() : '-';
    }
};

TEST_F(FrameAnimation, OnePassDropsTheTimeLeftOverAndEndsOnTheLastFrame) {
    FrameAnimator& animator = Make();
    // Each pair is what shows after 10 and after 11 steps. A frame lasts 0.2 s but changes at 0.22
    // s; were the extra 0.02 s carried over, the next change would come a step early.
    for (const char* frames : {"-1", "12", "23", "34", "45", "55"}) {
        Steps(10);
        EXPECT_EQ(Showing(animator), frames[0]);
        Steps(1);
        EXPECT_EQ(Showing(animator), frames[1]);
    }
    EXPECT_TRUE(animator.isStop);

    animator.Play();
    Steps(22);
    // Play in mid-pass starts over: without the restart, 22 + 11 steps would show 3.
    animator.Play();
    Steps(11);
    EXPECT_EQ(Showing(animator), '1');
}

TEST_F(FrameAnimation, ALoopCallsBackInEveryPassAndResumesAfterAPause) {
    FrameAnimator& animator = Make(R"("循环播放": true)");
    std::string heard;
    animator.SetFrameEvent(2, [&] { heard += Showing(animator); });
    animator.OnComplete([&] { heard += '.'; });
    // Automatic play was not asked for, so these steps must leave no mark in `heard`.
    Steps(60);
    animator.Play();
    // Twelve changes: frame index 2 shows at steps 33 and 88, the passes complete at 55 and 110,
    // and sprite 2 is showing at step 132.
    Steps(11 * 12);
    EXPECT_EQ(heard, "3.3.");

    animator.Pause();
    Steps(30);
    animator.Play();
    animator.播放时长 = 0.05f;
    // The 30 paused steps do not count, and the wait already begun keeps its old length of 11
    // steps. After that a frame lasts 0.05 / 5 = 0.01 s, yet a step advances one frame at most, so
    // 12 steps reach 4.
    Steps(10);
    EXPECT_EQ(Showing(animator), '2') << "the new pace waits for the next frame";
    Steps(2);
    EXPECT_EQ(Showing(animator), '4');

    animator.Stop();
    animator.Play();
    Steps(1);
    EXPECT_EQ(Showing(animator), '1');
}

TEST_F(FrameAnimation, ACallbackMaySwitchAnimatorsDuringThePass) {
    std::string heard;
    std::vector<FrameAnimator*> animators;
    for (const char name : {'a', 'b', 'c', 'd'}) {
        // With a duration of 0 and a single frame, every step completes a pass, so each animator
        // adds one letter per step.
        animators.push_back(&Make(R"("循环播放": true, "播放时长": 0)"));
        animators.back()->frameSprites.resize(1);
        animators.back()->OnComplete([&, name] { heard += name; });
    }
    for (FrameAnimator* animator : animators) animator->Play();
    // Switching a off and on moves it behind d without running it twice in this step, and c is
    // destroyed before its turn. The event also clears itself while it runs, so this happens once.
    animators[0]->SetFrameEvent(0, [&] {
        animators[0]->SetEnabled(false);
        animators[0]->SetEnabled(true);
        animators[2]->Object().Destroy();
        animators[0]->SetFrameEvent(0, nullptr);
    });
    Steps(2);
    EXPECT_EQ(heard,
              "abd"
              "bda");
}

TEST_F(FrameAnimation, OnlyAPlayingAnimatorKeepsTheLoopAwake) {
    const std::pair<const char*, std::function<void(FrameAnimator&)>> idle[] = {
        {"never started", [](FrameAnimator&) {}},
        {"paused",
         [this](FrameAnimator& animator) {
             animator.Play();
             Steps(30);
             animator.Pause();
         }},
        {"stopped",
         [this](FrameAnimator& animator) {
             animator.Play();
             Steps(30);
             animator.Stop();
         }},
        {"finished",
         [this](FrameAnimator& animator) {
             animator.Play();
             // The pass is over as soon as the last frame appears, at step 55, so 60 steps are
             // enough.
             Steps(60);
         }},
        {"with no frames",
         [](FrameAnimator& animator) {
             animator.frameSprites.clear();
             animator.Play();
         }},
    };
    for (const auto& [what, leave] : idle) {
        FrameAnimator& animator = Make(R"("自动播放": false)");
        leave(animator);
        Frames();
        EXPECT_EQ(Due(), kNeverDue) << what;
        const auto frame = Time::Frame();
        Wait(10);
        EXPECT_EQ(Time::Frame() - frame, 1) << what << ": ten seconds at rest are one frame";
        animator.Object().Destroy();
    }

    // Playing, it is due at every frame, and shows each frame on time: 11 fixed steps of 0.02 s after the last.
    FrameAnimator& animator = Make();
    std::string shown;
    for (const double seconds : {0.33, 0.22, 0.22, 0.22, 0.22}) {  // To the middle of each frame's stretch.
        EXPECT_EQ(Due(), 0) << "after " << shown;
        const auto frame = Time::Frame();
        Wait(seconds);
        shown += Showing(animator);
        if (shown.size() < 5) {
            // The wait runs at 60 frames a second with a partial one at the end: 0.33 s takes 20
            // frames, 0.22 s takes 14. The fifth wait is left out because the pass ends within it
            // and the loop goes to rest.
            EXPECT_EQ(Time::Frame() - frame, std::ceil(seconds * 60)) << "up to " << shown;
        }
    }
    EXPECT_EQ(shown, "12345");
    EXPECT_EQ(Due(), kNeverDue) << "once the pass is over";
}

TEST_F(FrameAnimation, NothingAdvancesWithoutFramesOrWithoutAController) {
    FrameAnimator& empty = Make(R"("自动播放": true, "frameSprites": [])");
    Steps(100);
    EXPECT_EQ(Showing(empty), '-');

    FrameController::This->Object().Destroy();
    // An animator that starts while no controller exists is not picked up by one spawned later.
    FrameAnimator& early = Make();
    Spawn(R"({"components": {"FrameController": {}}})");
    Steps(100);
    EXPECT_EQ(Showing(early), '-');
}

TEST_F(FrameAnimation, AnIntervalTimerCarriesItsRemainder) {
    Steps(1);
    std::string ticks;
    // Each call adds the 0.02 s of the current frame: 0.06 passes at the third call and leaves
    // 0.013, 0.053 passes at the fifth and leaves 0.006, and 0.066 passes at the eighth.
    for (int i = 0; i < 8; ++i) ticks += FrameController::This->IsDeltaTime(0.047f) ? 'x' : '.';
    EXPECT_EQ(ticks, "..x.x..x");
    // Each interval has its own timer, so this is a first call again, and it answers false
    // although 0.02 s exceeds 0.01 s.
    EXPECT_FALSE(FrameController::This->IsDeltaTime(0.01f)) << "never at the first call";
}

}  // namespace
}  // namespace tessaline
