/*
 * Plays lists of UIAnimator steps on objects spawned from JSON and looks at the target at chosen
 * moments. A step's tween runs for its dur, while its completeTime decides when the list goes on
 * to the next step, so the two are tested apart. The tests also cover restarts, early completion,
 * the order of events and callbacks, and the particle systems and clips that a step starts. Waits
 * add up to exact times, so a changed wait shifts the checks after it.
 */
#include "framework/widgets/AnimatorEvent.h"
#include "framework/widgets/UIAnimator.h"
#include "support/AppTest.h"
#include "support/Near.h"

namespace tessaline {
namespace {

using namespace testing;

class AnimationSteps : public AppTest {
protected:
    AnimationSteps() { Launch("Blank"); }

    /// An animator at (40, 60), over a half-clear "Box" of 200 x 100 at (10, 20) that is scaled by 2.
    UIAnimator& Make(std::string_view fields) {
        // The text goes through fmt, so literal braces are doubled; the triple ones wrap `fields`
        // in the braces of the UIAnimator object.
        return *Spawn(fmt::format(R"({{"position": [40, 60], "components": {{"UIAnimator": {{{}}}}}, "children": [
            {{"name": "Box", "position": [10, 20], "size": [200, 100], "scale": 2,
              "components": {{"Image": {{}}, "CanvasGroup": {{"alpha": 0.5}}}}}}]}})",
                                  fields))
                    .GetComponent<UIAnimator>();
    }

    /// Of "Box": x, y, scale and alpha.
    static Vec4 Look(const UIAnimator& animator) {
        const SceneObject& box = animator.Object().At("Box");
        return {Vec2(box.LocalPosition()), box.LocalScale().x, box.GetComponent<CanvasGroup>()->Alpha()};
    }

    // Must match the position, scale and alpha that Make gives the box.
    static inline const Vec4 kHome{10, 20, 2, 0.5f};
};

TEST_F(AnimationSteps, EachActionGoesBetweenHomeAndAway) {
    // Away is in the animator's space. Seen from the parent at (40, 60), x is -740 or 740 and y is
    // 1060 or -1060: that is 540 and 960 plus half the scaled box, 200 and 100. Plain moves keep
    // the alpha of 0.5.
    const struct {
        const char *in, *out;
        Vec4 away;
    } cases[] = {{"从左淡入", "从左淡出", {-780, 20, 2, 0}},
                 {"从右淡入", "从右淡出", {700, 20, 2, 0}},
                 {"从上淡入", "从上淡出", {10, 1000, 2, 0}},
                 {"从下淡入", "从下淡出", {10, -1120, 2, 0}},
                 {"从左移入", "从左移出", {-780, 20, 2, 0.5}},
                 {"从右移入", "从右移出", {700, 20, 2, 0.5}},
                 {"从上移入", "从上移出", {10, 1000, 2, 0.5}},
                 {"从下移入", "从下移出", {10, -1120, 2, 0.5}},
                 {"渐大", "渐小", {10, 20, 0, 0}},
                 {"淡入", "淡出", {10, 20, 2, 0}}};
    for (const auto& [in, out, away] : cases) {
        SCOPED_TRACE(in);
        const UIAnimator& animator = Make(fmt::format(R"("自动播放": true, "动作列表": [
            {{"target": "Box", "action": "{}", "ease": "Linear", "dur": 0.5, "completeTime": 0.5}},
            {{"target": "Box", "action": "{}", "dur": 0.5}}])",
                                                      in, out));
        // The first step puts the box away as soon as the list starts, before a frame has passed.
        EXPECT_EQ(Look(animator), away);
        Wait(0.25);
        // The first step is linear, so half its time is half the way. The second names no ease, so
        // it is checked at its end alone.
        EXPECT_LT(glm::distance(Look(animator), (away + kHome) / 2.f), 0.1f);
        Wait(0.25);
        EXPECT_EQ(Look(animator), kHome);
        Wait(0.5);
        EXPECT_EQ(Look(animator), away);
        // A fade clears the graphic's own colour as well as the group's alpha; a plain move leaves
        // the colour at 1.
        EXPECT_EQ(Get("Box").GetComponent<Graphic>()->GetColor().a, away.w == 0 ? 0 : 1);
    }
}

TEST_F(AnimationSteps, TurnsAndJumpsEndWhereTheyBegan) {
    // A quarter of a full turn is 90 degrees. The 2.9 jumps count as 2 of half a second each, so
    // at 0.25 s the first is at its top, 20 + 80 = 100.
    for (const auto& [action, degrees, y] : {std::tuple{60, 90, 20}, {61, -90, 20}, {102, 0, 100}}) {
        const UIAnimator& animator = Make(fmt::format(R"("自动播放": true, "动作列表": [
            {{"target": "Box", "action": {}, "ease": "Linear", "dur": 1, "data1": 80, "data2": 2.9}}])",
                                                      action));
        Wait(0.25);
        EXPECT_NEAR(Get("Box").LocalRotation(), degrees, 0.1);
        EXPECT_NEAR(Look(animator).y, y, 0.1);
        Wait(0.75);
        EXPECT_EQ(Look(animator), kHome);
        EXPECT_EQ(Get("Box").LocalRotation(), 0);
    }
}

TEST_F(AnimationSteps, HomeIsRecordedOnceAndBeforeAnyStepMovesIt) {
    UIAnimator& animator = Make(R"("自动播放": true, "动作列表": [
        {"target": "Box", "action": "从左淡入", "dur": 0.2, "completeTime": 0.3},
        {"target": "Box", "action": "渐大", "dur": 0.2}])");
    // Stops in the middle of the first tween, before completeTime lets the second step begin.
    Wait(0.1);
    animator.Object().SetActive(false);
    Wait(1);
    // Position and alpha came home, but the scale is still 0, where the start of the list put it
    // for the second step.
    EXPECT_EQ(Look(animator), Vec4(10, 20, 0, 0.5)) << "the tween ran on, but the list stopped";
    animator.Object().SetActive(true);
    EXPECT_EQ(Look(animator), Vec4(-780, 20, 0, 0));
    Wait(1);
    // The scale was 0 when the list started again. Had home been recorded anew then, the box would
    // stay at 0 instead of growing to 2.
    EXPECT_EQ(Look(animator), kHome);
}

TEST_F(AnimationSteps, TheEventComesBeforeTheCompletionAction) {
    UIAnimator& animator = Make(R"("目标": "Box", "动作列表": [
        {"onComplete": "隐藏目标"}, {"onComplete": "Callback"}, {"onComplete": "显示目标", "completeTime": 0.5}])");
    std::string heard;
    const auto note = [&](char who) { (heard += who) += Shown("Box") ? '+' : '-'; };
    for (UIEffect& step : animator.动作列表) step.eventComplete.Add([&](UIAnimator&) { note('e'); });
    // No step is under way yet, so this must add nothing to `heard`.
    animator.cb();
    animator.StartEffect([&](auto) { note('c'); });
    // The first two steps take no time and complete inside StartEffect. The first event still sees
    // the box, the second comes after it was hidden, and the callback follows its own event.
    EXPECT_EQ(heard, "e+e-c-");
    Wait(0.5);
    // The last event still finds the box hidden, as the action that shows it comes after.
    EXPECT_EQ(heard, "e+e-c-e-");
    EXPECT_TRUE(Shown("Box"));
}

TEST_F(AnimationSteps, StartingAnewLeavesOneRunOfTheList) {
    UIAnimator& animator = Make(R"("动作列表": [{"completeTime": 0.5, "onComplete": "Callback"},
                                               {"completeTime": 0.1, "onComplete": "Callback"}])");
    int completions = 0;
    // Captures itself by reference to restart the list from within its own completion, so it must
    // outlive the runs.
    const UIAnimator::EffectCallback again = [&](auto) {
        ++completions;
        animator.StartEffect(again);
    };
    animator.StartEffect(again);
    Wait(0.4);
    animator.StartEffect(again);
    Wait(1.4);
    // The restart at 0.4 s drops the first run, so completions fall at 0.9 and 1.4 s, and the test
    // ends at 1.8 s. A surviving run would add one at 0.5 s, or at 1.0 s from the second step.
    EXPECT_EQ(completions, 2);
}

TEST_F(AnimationSteps, AStepCompletedEarlyLeavesTheNextItsFullTime) {
    UIAnimator& animator = Make(R"("自动播放": true, "目标": "Box", "动作列表": [
        {"completeTime": 0.5}, {"completeTime": 1, "onComplete": "隐藏目标"}])");
    // Completes the first step at once. Were its timer of 0.5 s left running, it would complete
    // the second step early and hide the box too soon.
    animator.cb();
    Wait(0.9);
    EXPECT_TRUE(Shown("Box"));
    Wait(0.1);
    EXPECT_FALSE(Shown("Box"));
}

TEST_F(AnimationSteps, AnEmptyListStillDestroysItsObject) {
    // A handle, since it turns false when the animator is destroyed, where a plain reference would
    // dangle.
    const auto animator = HandleTo(&Make(R"("自动播放": true, "destoryTime": 0.5)"));
    Wait(0.4);
    EXPECT_TRUE(animator);
    Wait(0.1);
    EXPECT_FALSE(animator);
}

TEST_F(AnimationSteps, ParticlesThatShareASeedGetANewOneTogether) {
    SceneObject& root =
        Spawn(R"({"components": {"UIAnimator": {"自动播放": true, "动作列表": [{"ps": "A"}]}}, "children": [
        {"name": "A", "active": false, "components": {"ParticleSystem": {"automaticSeed": false, "seed": 7, "burst": 1, "playOnEnable": false}}},
        {"name": "B", "components": {"ParticleSystem": {"automaticSeed": false, "seed": 7}}},
        {"name": "C", "components": {"ParticleSystem": {"automaticSeed": false, "seed": 8}}}]})");
    const auto system = [&](const char* name) { return root.At(name).GetComponent<ParticleSystem>(); };
    // A is inactive and does not play on enable, so it is the step that started it.
    EXPECT_TRUE(system("A")->IsPlaying());
    EXPECT_GE(system("A")->seed, 120'752'680u);
    // B is not named by the step; it follows because it had the same seed of 7. C had 8 and keeps
    // it.
    EXPECT_EQ(system("B")->seed, system("A")->seed);
    EXPECT_EQ(system("C")->seed, 8u);
}

TEST_F(AnimationSteps, AStepsClipCallsTheRelays) {
    AddAsset("Guess.anim", R"({"duration": 1, "events": [{"time": 0.1, "call": "Play", "argument": "play"},
        {"time": 0.3, "call": "Play", "argument": "Play"}, {"time": 0.3, "call": "EndOfGuessing"}]})");
    SceneObject& root =
        Spawn(R"({"components": {"Animator": {"states": {"guess": "Guess"}}, "AniEvent": {}, "AnimatorEvent": {},
        "UIAnimator": {"自动播放": true, "动作列表": [{"aniClipName": "guess"}]}},
        "children": [{"name": "Sparks", "components": {"ParticleSystem": {"burst": 1, "playOnEnable": false}}}]})");
    const auto sparks = root.At("Sparks").GetComponent<ParticleSystem>();
    const auto relay = root.GetComponent<AnimatorEvent>();
    std::string heard;
    // Nothing has been set yet, so this call must pass without effect.
    relay->EndOfGuessing();
    relay->SetData([&] { heard += "end"; });
    relay->SetData([&](bool right) { heard += right ? "right " : "wrong "; }, true);
    Wait(0.2);
    EXPECT_TRUE(sparks->IsPlaying());
    Wait(0.2);
    // The second Play has come at 0.3 s; its argument differs from the first in the capital alone,
    // yet the sparks must not be playing.
    EXPECT_FALSE(sparks->IsPlaying());
    // The answer is told before the plain callback, although it was set after it.
    EXPECT_EQ(heard, "right end");
}

}  // namespace
}  // namespace tessaline
