/*
 * Plays, stops and resets skeleton animations through a screen's helper methods and checks the
 * result by the angle of the drawn picture. The fixture writes a small robot with an arm, a hand
 * on the arm and one picture on the hand, so that turning the arm has to carry the picture with
 * it. PlainScreen adds nothing and serves only to reach those helpers.
 */
#include "engine/effects/SkeletonGraphic.h"
#include "framework/screens/UIBase.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace tessaline {
namespace {

struct PlainScreen : UIBase {
    void OnCreateUI() override {}
    void OnOpenUI() override {}
    void OnCloseUI() override {}
};

// The animation is called "raise arm", with a space. An enumerator's underscore is turned into
// one, whereas a name given as a string is taken as it is, and "raise_arm" then throws.
enum class Move { raise_arm };

EnumNames<Move> NamesOf(Move) {
    return {{"raise_arm", Move::raise_arm}};
}

class Skeletons : public AppTest {
protected:
    Skeletons() {
        AddAsset("Robot.asset", R"({"atlas": "Images/UI/disc",
            "bones": [{"name": "arm", "x": 10, "rotation": 10}, {"name": "hand", "parent": "arm", "x": 100}],
            "slots": [{"bone": "hand", "size": [64, 64], "offset": [20, 0]}],
            "animations": {
              "raise arm": {"duration": 1, "curves": [{"path": "arm", "property": "rotation", "keys": [[0, 10], [1, 90]]}]},
              "7": {"duration": 1, "curves": [{"path": "arm", "property": "rotation", "keys": [[0, -30]]}]}}})");
        Launch("Blank");
        skeleton = Spawn(R"({"components": {"SkeletonGraphic": {"data": "Robot", "timeScale": 0}}})")
                       .GetComponent<SkeletonGraphic>();
        screen = Spawn("{}").AddComponent<PlainScreen>();
    }

    /// The arm's angle, read off the bottom edge of the hand's picture.
    float Arm() const {
        const auto& corners = skeleton->GetMesh().vertices;
        const Vec2 edge = corners.at(3).position - corners.at(0).position;
        return glm::degrees(std::atan2(edge.y, edge.x));
    }

    Handle<SkeletonGraphic> skeleton;
    Handle<PlainScreen> screen;
    int ends = 0;
    const std::function<void()> count = [this] { ++ends; };
};

TEST_F(Skeletons, AnAnimationCarriesTheSlotsAndHoldsItsLastPoseUntilReset) {
    screen->PlaySGAnimation(skeleton, Move::raise_arm, false, count, true);
    Wait(0.5);
    // Halfway through its second the arm is halfway from 10 to 90 degrees.
    EXPECT_NEAR(Arm(), 50, 0.01);
    EXPECT_EQ(ends, 0);
    Wait(2);
    EXPECT_EQ(ends, 1);
    const auto& corners = skeleton->GetMesh().vertices;
    // At 90 degrees the picture's centre lies straight above the arm's joint at x 10, at the
    // hand's distance of 100 plus the slot's offset of 20.
    EXPECT_THAT(Vec3((corners[0].position + corners[2].position) / 2.f, 0), Near({10, 120, 0}));

    screen->ResetAnim(skeleton);
    Frames();
    EXPECT_NEAR(Arm(), 10, 0.01);
}

TEST_F(Skeletons, ALoopEndsOnceForItsCallerWhoMayPlayAnother) {
    screen->PlaySGAnimation(skeleton, "raise arm", true, count);
    Wait(3.5);
    // Three and a half rounds have passed, so the arm is at the middle of its turn again, but the
    // callback ran only after the first round.
    EXPECT_NEAR(Arm(), 50, 0.01);
    EXPECT_EQ(ends, 1);

    // The callback itself starts another animation on the same skeleton. That one begins at 1 s,
    // holds -30 degrees and ends at 2 s with its own callback.
    screen->PlaySGAnimation(skeleton, "raise arm", true, [&] { screen->PlaySGAnimation(skeleton, 7, false, count); });
    Wait(1.5);
    EXPECT_NEAR(Arm(), -30, 0.01);
    EXPECT_EQ(ends, 1);
    Wait(0.5);
    EXPECT_EQ(ends, 2);
}

TEST_F(Skeletons, StoppingMixesOutToWhatLiesBelowAndNeverCompletes) {
    // Below the stopped animation lies either the resting pose of 10 degrees or, at 90, the end of
    // the animation on track 0.
    for (const float below : {10.f, 90.f}) {
        screen->PlaySGAnimation(skeleton, 7, true, count);
        if (below == 90) skeleton->SetAnimation(0, "raise arm", false);
        Wait(below == 90 ? 1 : 0.9);
        EXPECT_NEAR(Arm(), -30, 0.01);
        // The loop may have completed its first round by now. Only what comes after the stop is to
        // be counted.
        ends = 0;
        screen->StopAnim(skeleton, UIBase::kSkeletonTrack, 1);
        Wait(0.5);
        // Halfway through the mix the angle is the mean of -30 and the one below: -10 or 30
        // degrees.
        EXPECT_NEAR(Arm(), (below - 30) / 2, 0.01);
        Wait(1);
        EXPECT_NEAR(Arm(), below, 0.01);
        EXPECT_EQ(ends, 0);
    }
}

TEST_F(Skeletons, FaultsAreNamed) {
    screen->PlaySGAnimation(nullptr, "anything", false, count);
    screen->ResetAnim(nullptr);
    EXPECT_THROW(screen->PlaySGAnimation(skeleton, "raise_arm", false), std::invalid_argument);
    for (const char* json :
         {R"({"bones": [{"name": "a", "parent": "a"}]})", R"({"bones": [{"name": "a"}], "slots": [{"bone": "a"}]})",
          R"({"animations": {"x": {"curves": [{"path": "a"}]}}})"})
        EXPECT_THAT(
            [&] {
                SkeletonData({"Bad", ".asset", json});
            },
            testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("Bad.asset: ")));
}

}  // namespace
}  // namespace tessaline
