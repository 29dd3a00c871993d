#include <atomic>
#include <condition_variable>
#include <thread>

#include "engine/FramePace.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Time.h"
#include "engine/scene/Wakeup.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "framework/events/EventManager.h"
#include "framework/util/ObjectPool2.h"
#include "game/board/UIGame.h"
#include "sdk/VorlanApp.h"
#include "server/Network.h"
#include "support/GameTest.h"

namespace tessaline {
namespace {

constexpr double kFrame = Driver::kFrameSeconds;

class Napper : public Component {
public:
    Routine Nap(double seconds) {
        co_await Seconds(seconds);
        wokeAt = Time::Now();
    }

    double wokeAt = -1;
};

/// Counts its steps, and says nothing of when it is due.
class Stepper : public Component {
public:
    int frames = 0;

protected:
    void OnLateFrame() override { ++frames; }
};

class StepperThatWaitsForInput : public Stepper {
public:
    float delta = -1;
    double rested = -1;

protected:
    void OnLateFrame() override {
        Stepper::OnLateFrame();
        delta = Time::Delta();
        rested = Time::Rested();
    }
    double NextFrameIn() const override { return kNeverDue; }
};

/// Notes the frame of its first step; it has no step of its own.
class FirstFramer : public Component {
public:
    std::int64_t startedIn = -1;

protected:
    void OnFirstFrame() override { startedIn = Time::Frame(); }
};

/// Makes a FirstFramer once, late in its first frame, and asks for no frame of its own.
class LateMaker : public Component {
public:
    enum class When { InTheLateStep, InTheLayout, AtTheFrameEnd } when = When::InTheLateStep;
    std::int64_t madeIn = -1;
    Handle<FirstFramer> made;

protected:
    void OnLateFrame() override {
        if (when == When::InTheLateStep) Make();
        if (when == When::AtTheFrameEnd) Timeline::Current().AtFrameEnd([self = HandleTo(this)] { self->Make(); });
    }
    void OnLayout() override {
        if (when == When::InTheLayout) Make();
    }
    double NextFrameIn() const override { return kNeverDue; }

private:
    void Make() {
        if (made) return;
        madeIn = Time::Frame();
        made = &SceneObject::Create("Made", HandleTo(&Object())).AddComponent<FirstFramer>();
    }
};

class SelfMade;

}  // namespace

template <>
std::unique_ptr<Component> MakeComponent<SelfMade>();

namespace {

/// Made only by a maker of its own, as ObjectPool2 is. It says nothing of when it is due.
class SelfMade : public Component {
protected:
    void OnFrame() override {}

private:
    friend std::unique_ptr<Component> MakeComponent<SelfMade>();

    SelfMade() = default;
};

}  // namespace

template <>
std::unique_ptr<Component> MakeComponent<SelfMade>() {
    return std::unique_ptr<Component>(new SelfMade);
}

namespace {

class Rested : public AppTest {
protected:
    Rested() { Launch("Blank"); }

    double Due() const { return driver->app.engine.SecondsUntilDue(); }
    /// Near: a due time is taken at the end of the frame, but counts from the same moment.
    static auto Near(double seconds) { return testing::DoubleNear(seconds, 1e-4); }
};

TEST_F(Rested, EachKindOfWaitSaysWhenItIsDueAndNothingElseAsksForAFrame) {
    // Each sets something going and gives the seconds until it is due.
    const std::pair<const char*, std::function<double(SceneObject&)>> cases[] = {
        {"nothing", [](SceneObject&) { return kNeverDue; }},
        {"a timed call",
         [](SceneObject& it) {
             it.GetComponent<Image>()->CallLater(1.5, [] {});
             return 1.5;
         }},
        {"a routine's wait",
         [](SceneObject& it) {
             it.GetComponent<Napper>()->StartRoutine(it.GetComponent<Napper>()->Nap(0.75));
             return 0.75;
         }},
        {"a tween, on its first frame",
         [](SceneObject& it) {
             Fade(*it.GetComponent<Image>(), 0, 0.4f).SetDelay(0.3f);
             return 0.0;
         }},
        {"a tween, delayed",
         [this](SceneObject& it) {
             Fade(*it.GetComponent<Image>(), 0, 0.4f).SetDelay(0.3f);
             Frames();
             return 0.3 - kFrame;
         }},
        {"a tween, under way",
         [this](SceneObject& it) {
             Fade(*it.GetComponent<Image>(), 0, 0.4f);
             Frames(2);
             return 0.0;
         }},
        {"a sound",
         [this](SceneObject& it) {
             const auto sound = it.GetComponent<AudioSource>();
             sound->Play();
             Frames();
             return sound->clip->Seconds() - kFrame;
         }},
        {"a sound that loops",
         [this](SceneObject& it) {
             const auto sound = it.GetComponent<AudioSource>();
             sound->loop = true;
             sound->Play();
             Frames();
             return kNeverDue;
         }},
        {"input",
         [](SceneObject&) {
             Input::Current().Move({10, 10});
             return 0.0;
         }},
    };
    for (const auto& [what, start] : cases) {
        SceneObject& it =
            Spawn(R"({"components": {"Image": {}, "AudioSource": {"clip": "Sound/land", "playOnStart": false}}})");
        it.AddComponent<Napper>();
        Frames();  // Whatever is new is due, for its first frame.
        const double due = start(it);
        if (due == kNeverDue) {
            EXPECT_EQ(Due(), due) << what;
        } else {
            EXPECT_THAT(Due(), Near(due)) << what;
        }
        Wait(3);
        EXPECT_EQ(Due(), kNeverDue) << what << ", once it is over";
        it.Destroy();
    }
}

TEST_F(Rested, AComponentWithAStepOfItsOwnIsDueEveryFrameUnlessItSaysOtherwise) {
    SceneObject& it = Spawn("{}");
    it.AddComponent<Napper>();  // No step of its own.
    Frames();
    EXPECT_EQ(Due(), kNeverDue);
    const Stepper& stepper = it.AddComponent<Stepper>();
    Wait(1);
    EXPECT_EQ(stepper.frames, 60);
    EXPECT_EQ(Due(), 0);
    it.Destroy();

    const Stepper& waiting = Spawn("{}").AddComponent<StepperThatWaitsForInput>();
    Wait(1);
    EXPECT_EQ(waiting.frames, 1);
    EXPECT_EQ(Due(), kNeverDue);
}

TEST_F(Rested, AComponentWithAStepOfItsOwnIsDueEveryFrameWhateverMadeIt) {
    driver->app.engine.componentTypes.Add<Stepper>("Stepper");
    const std::pair<const char*, std::function<SceneObject&()>> ways[] = {
        {"added", [this]() -> SceneObject& { return Spawn("{}").AddComponent<Stepper>().Object(); }},
        {"by a template", [this]() -> SceneObject& { return Spawn(R"({"components": {"Stepper": {}}})"); }},
        {"in a copy from ObjectPool2",
         [this]() -> SceneObject& {
             SceneObject& original = Spawn(R"({"name": "Pooled", "components": {"Stepper": {}}})");
             SceneObject& copy = ObjectPool2::GetInstance().GetObject(original);
             original.Destroy();
             return copy;
         }},
        {"by a maker of its own", [this]() -> SceneObject& { return Spawn("{}").AddComponent<SelfMade>().Object(); }},
    };
    for (const auto& [how, make] : ways) {
        SceneObject& it = make();
        Wait(1);
        EXPECT_EQ(Due(), 0) << how;
        it.Destroy();
        Frames();
        EXPECT_EQ(Due(), kNeverDue) << how << ", once it is gone";
    }
}

TEST_F(Rested, AComponentMadeLateInAFrameIsDueForItsFirstFrame) {
    using enum LateMaker::When;
    for (const auto& [where, when] : {std::pair{"in a late step", InTheLateStep},
                                      {"in the layout", InTheLayout},
                                      {"at the frame's end", AtTheFrameEnd}}) {
        LateMaker& maker = Spawn("{}").AddComponent<LateMaker>();
        maker.when = when;
        Wait(1);
        ASSERT_TRUE(maker.made) << where;
        EXPECT_EQ(maker.made->startedIn, maker.madeIn + 1) << where;
        maker.Object().Destroy();
    }
}

TEST_F(Rested, TheInputThatEndsARestComesInAFrameAsLongAsAnyOther) {
    const StepperThatWaitsForInput& stepper = Spawn("{}").AddComponent<StepperThatWaitsForInput>();
    Wait(1);
    const double before = Time::Now();
    const auto frames = stepper.frames;
    Wait(2);
    EXPECT_EQ(stepper.frames, frames + 1) << "the wait runs its first frame and sleeps through the rest";
    driver->Down({10, 10});
    EXPECT_EQ(stepper.frames, frames + 2);
    EXPECT_FLOAT_EQ(stepper.delta, kFrame);
    EXPECT_NEAR(stepper.rested, 2 - kFrame, 1e-9);
    EXPECT_NEAR(Time::Now() - before, 2 + kFrame, 1e-9);
}

TEST_F(Rested, AStretchWithNothingDueIsOneFrameThatLandsOnTheFrameThatWouldHaveCome) {
    for (const double seconds : {0.5, 1.0, 2.35}) {
        Napper& napper = Spawn("{}").AddComponent<Napper>();
        const double start = Time::Now();
        const auto frame = Time::Frame();
        napper.StartRoutine(napper.Nap(seconds));
        Wait(seconds + 1);
        const double framesToWake = std::ceil((seconds - kTimeTolerance) / kFrame);
        EXPECT_NEAR(napper.wokeAt - start, framesToWake * kFrame, 1e-9) << seconds;
        EXPECT_LE(Time::Frame() - frame, 3) << seconds;
        EXPECT_NEAR(Time::Now() - start, std::ceil((seconds + 1 - kTimeTolerance) / kFrame) * kFrame, 1e-9);
    }
}

/// Counts its fixed steps, and never asks for a frame: only a rest ends where it wakes.
class FixedStepper : public Component {
public:
    int steps = 0;

protected:
    void OnFixedStep() override { ++steps; }
    double NextFrameIn() const override { return kNeverDue; }
};

TEST_F(Rested, AFrameThatEndsARestRunsTheFixedStepsOfAnyOtherFrame) {
    // The fixed steps of the frame that ends a rest and of the three after it, against the frames of a loop that never
    // sleeps, from each phase of the fixed clock against the frames.
    const auto steps = [&](int phase, int framesSlept, bool sleeps) {
        Launch("Blank");
        const FixedStepper& stepper = Spawn("{}").AddComponent<FixedStepper>();
        for (int frame = 0; frame < phase; ++frame) driver->Frame();
        for (int frame = 1; frame < framesSlept && !sleeps; ++frame) driver->Frame();
        std::vector<int> counts;
        int last = stepper.steps;
        const auto count = [&] { counts.push_back(stepper.steps - std::exchange(last, stepper.steps)); };
        if (sleeps) {
            driver->app.engine.Sleep((framesSlept - 1) * kFrame);
            driver->app.engine.RunFrame(kFrame);
        } else {
            driver->Frame();
        }
        count();
        for (int frame = 0; frame < 3; ++frame, count()) driver->Frame();
        return counts;
    };
    for (const int framesSlept : {3, 9, 63})
        for (int phase = 3; phase < 9; ++phase)
            EXPECT_EQ(steps(phase, framesSlept, true), steps(phase, framesSlept, false))
                << framesSlept << " frames slept, from phase " << phase;
    // Ten hours: a step at most, not the 1.8 million that the rest would have held.
    EXPECT_LE(steps(3, 10 * 60 * 60 * 60, true).front(), 1);
}

class RestedGame : public GameTest {
protected:
    double Due() const { return driver->app.engine.SecondsUntilDue(); }
};

TEST_F(RestedGame, TheMainScreenAndTheBoardAtRestNeedNoFrameAndTheTutorialDoes) {
    Wait(3);
    EXPECT_EQ(Due(), kNeverDue);
    Tap("StartBtn");
    Wait(3);
    EXPECT_EQ(Due(), 0) << "the tutorial's hand";

    LaunchAs({.isAppReviewed = true, .IsFirstStartGame = false});
    Wait(2);
    Tap("StartBtn");
    Wait(3);
    ASSERT_TRUE(UIGame::Instance());
    EXPECT_EQ(Due(), kNeverDue);
}

TEST_F(RestedGame, OutOfSightTheTutorialsHandRunsNoFrameUntilTheWindowIsBack) {
    Wait(3);
    Tap("StartBtn");
    Wait(1);
    driver->SetMinimised(true);
    const auto frame = Time::Frame();
    Wait(10);
    EXPECT_EQ(Time::Frame(), frame + 1) << "the wait's first frame only";
    driver->SetMinimised(false);
    Wait(1);
    EXPECT_GT(Time::Frame(), frame + 50) << "awake again, with the hand moving";
}

TEST_F(RestedGame, TenHoursAtRestPassInAFewFramesAndTheServerClocksKeepRealTime) {
    Wait(3);
    Frames();  // Which catches the clocks up with the rest that the wait ended in.
    const auto frame = Time::Frame();
    const std::int64_t sdkClock = VorlanSDK::VorlanApp::cursertime;
    const std::int64_t serverClock = VorlanFW::Network::instance().cursertime;
    constexpr int kTenHours = 10 * 60 * 60;
    Wait(kTenHours);
    EXPECT_LE(Time::Frame() - frame, 3);

    // The press that ends the rest, and the replies taken in with it, find the clocks caught up.
    std::int64_t sdkClockSeen = 0, serverClockSeen = 0;
    driver->app.engine.onFrameStart.Add([&] {
        sdkClockSeen = VorlanSDK::VorlanApp::cursertime;
        serverClockSeen = VorlanFW::Network::instance().cursertime;
    });
    Tap("StartBtn");
    EXPECT_NEAR(sdkClockSeen - sdkClock, kTenHours, 1);
    EXPECT_NEAR(serverClockSeen - serverClock, kTenHours, 1);
    Wait(1);
    EXPECT_TRUE(Shown("UIGame"));
}

class RestThreads : public GameTest {};

TEST_F(RestThreads, WorkHandedOverByAnotherThreadWakesTheLoopAndRunsOnTheNextFrame) {
    Wait(3);
    std::mutex lock;
    std::condition_variable rung;
    int rings = 0;
    Wakeup::SetAlarm([&] {
        const std::lock_guard guard(lock);
        ++rings;
        rung.notify_all();
    });
    std::atomic<bool> ran = false;
    std::thread([&] { EventManager::Dispatch([&] { ran = true; }); }).join();
    {
        std::unique_lock guard(lock);
        rung.wait(guard, [&] { return rings > 0; });
    }
    Wakeup::SetAlarm(nullptr);
    EXPECT_EQ(driver->app.engine.SecondsUntilDue(), 0);
    Frames();
    EXPECT_TRUE(ran);
    EXPECT_EQ(driver->app.engine.SecondsUntilDue(), kNeverDue);
    EXPECT_EQ(rings, 1);
}

TEST(FramePace, AFrameAfterARestIsAsLongAsAnyOtherAndTheRestIsSleep) {
    constexpr double kSlot = 1.0 / 60;
    const struct {
        double sinceLast, rested, seconds, slept;
    } cases[] = {
        {kSlot, 0, kSlot, 0},                // Awake: the frame is all the time since the last.
        {0.05, 0, 0.05, 0},                  // A late frame counts in full; the clocks cut a stall.
        {5 + kSlot, 5, kSlot, 5},            // The window: a frame's slot, then the rest.
        {5.0001, 5, kSlot, 5.0001 - kSlot},  // Woken at once after a short frame: still a frame's length.
        {5.03, 5, 0.03, 5},                  // A frame that took long keeps its own time.
        {0.002, 0.001, 0.002, 0},            // Less than a frame in all.
    };
    for (const auto& [sinceLast, rested, seconds, slept] : cases) {
        const auto frame = FramePace::After(sinceLast, rested, kSlot);
        EXPECT_NEAR(frame.seconds, seconds, 1e-12) << sinceLast << " after the last, " << rested << " of them asleep";
        EXPECT_NEAR(frame.slept, slept, 1e-12) << sinceLast << " after the last, " << rested << " of them asleep";
    }
    EXPECT_EQ(FramePace::Rest(0.5, true), 0.5);
    EXPECT_EQ(FramePace::Rest(1e9, true), kLongestRest);
    EXPECT_EQ(FramePace::Rest(kNeverDue, true), kNeverDue);
    EXPECT_EQ(FramePace::Rest(0, false), kNeverDue);  // Out of sight only what comes from outside wakes the loop.
}

}  // namespace
}  // namespace tessaline
