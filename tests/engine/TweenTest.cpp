/*
 * Plays tweens and an animation on virtual time and compares the object's state at chosen moments
 * with values worked out by hand. A frame is a sixtieth of a second, so the waits land on known
 * points of each movement. Linear easing is set wherever a value partway is to follow directly
 * from the time passed.
 */
#include "engine/effects/Animator.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "support/AppTest.h"

namespace tessaline {
namespace {

class TweenTest : public AppTest {
protected:
    TweenTest() {
        Launch("Blank");
        it = Spawn("{}");
    }

    float X() const { return it->LocalPosition().x; }

    Handle<SceneObject> it;
};

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndEndsExactlyOnItsFrame) {
    int completions = 0;
    // The object is moved to 100 only after this call, so the tween must read its start when the
    // delay is over. The delay takes 6 frames and the movement 18.
    const Tween move = MoveLocal(*it, Axis::X, 0.7f, 0.3f).SetDelay(0.1f).OnComplete([&] { ++completions; });
    it->SetLocalPosition({100, 0, 0});
    Frames(6 + 9);
    EXPECT_NEAR(X(), std::lerp(100, 0.7, 0.75), 0.01);  // The default easing has covered three quarters at half time.
    // This reaches frame 17 of the 18, the last one before completion.
    Frames(8);
    EXPECT_EQ(completions, 0);
    Frames();
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsRunning());
}

TEST_F(TweenTest, ASequenceLoopsFromItsStartUntilKilled) {
    const auto linear = [](const Tween& tween) { return tween.SetEase(Ease::Linear); };
    // Append waits for all that came before it, the joined scaling included. A pass thus lasts 3
    // seconds: x goes to 10 in the first, rests there during the second while the scaling ends,
    // and goes to 30 in the third.
    const Tween loop = Sequence(*it)
                           .Append(linear(MoveLocal(*it, Axis::X, 10, 1)))
                           .Join(linear(Scale(*it, 3, 2)))
                           .Append(linear(MoveLocal(*it, Axis::X, 30, 1)))
                           .SetLoops(kForever)
                           .OnComplete([] { ADD_FAILURE(); });
    for (int pass = 0; pass < 2; ++pass) {
        for (const float x : {5.f, 10.f, 20.f}) {
            Wait(0.5);
            EXPECT_NEAR(X(), x, 0.01);
            Wait(0.5);
        }
    }
    // One second into the third pass the scale is halfway from 1 to 3, and killing the loop leaves
    // it at 2.
    Wait(1);
    loop.Kill();
    Wait(5);
    EXPECT_NEAR(it->LocalScale().x, 2, 0.01);
}

TEST_F(TweenTest, TurnsTakeTheShortWayOrTheWholeAmount) {
    it->SetLocalRotation(350);
    // The short way from 350 to 10 is 20 degrees forward, through 0 at half time.
    Rotate(*it, 10, 1).SetEase(Ease::Linear);
    Wait(0.5);
    EXPECT_NEAR(it->LocalRotation(), 0, 0.01);
    Wait(0.5);
    // A turn by 360 ends where it began, so only the whole amount gives 10 + 90 = 100 after a
    // quarter.
    RotateBy(*it, 360, 1).SetEase(Ease::Linear);
    Wait(0.25);
    EXPECT_NEAR(it->LocalRotation(), 100, 0.01);
}

TEST_F(TweenTest, JumpsAndPathsPassThroughTheirPoints) {
    // Two jumps in one second take half a second each, so the second peaks at 0.75.
    JumpLocal(*it, {0, 0, 0}, 80, 2, 1).SetEase(Ease::Linear);
    Wait(0.75);
    EXPECT_NEAR(it->LocalPosition().y, 80, 0.01);
    Wait(0.25);

    // Both legs of the path are equally long, so half the time ends at the first point.
    MoveAlong(*it, {{100, 100, 0}, {200, 0, 0}}, 1).SetEase(Ease::Linear);
    Wait(0.5);
    EXPECT_NEAR(glm::distance(it->Position(), {100, 100, 0}), 0, 0.1);
    Wait(0.5);
    EXPECT_EQ(it->Position(), Vec3(200, 0, 0));
}

TEST_F(TweenTest, AnAnimationStartsItsParticlesAndBothComeToRest) {
    SceneObject& explosion = Spawn(R"({"use": "Prefabs/Effects/Explosion"})");
    ParticleSystem& shards = *explosion.At("Smoke/Shards").GetComponent<ParticleSystem>();
    Frames();
    EXPECT_FALSE(shards.IsPlaying());
    explosion.GetComponent<Animator>()->Play("bomb");
    Wait(0.2);
    EXPECT_FALSE(shards.GetMesh().vertices.empty());
    EXPECT_GT(explosion.At("Blast").LocalScale().x, 1);

    Wait(1);
    // Discards what the effect has asked for so far, so that the next frame alone is judged.
    Screen::TakeInvalidation();
    Frames();
    EXPECT_TRUE(shards.GetMesh().vertices.empty());
    EXPECT_FALSE(Screen::TakeInvalidation());
}

}  // namespace
}  // namespace tessaline
