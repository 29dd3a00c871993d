/*
 * Checks when the action handed to GameManager's two ad gates, PlaqueAD and InspireAD, gets to
 * run. The fixture's action counts its runs and notes whether channel 0 was playing at that
 * moment, which tells a run during the ad's silence from one after it. Each test sets up the
 * answers about ads, network or player first, calls a gate, and then lets game time pass before it
 * reads the counters.
 */
#include "framework/events/EventManager.h"
#include "game/GameManager.h"
#include "support/GameTest.h"

namespace tessaline {
namespace {

using namespace testing;
using standin::Answers;

class AdGateThreads : public GameTest {
protected:
    int runs = 0;
    bool musicAtRun = false;
    // Holds a pointer to the fixture, so no copy of it may run after the test has ended.
    const std::function<void()> action = [this] {
        ++runs;
        musicAtRun = Channel(0).IsPlaying();
    };
};

TEST_F(AdGateThreads, AnInterstitialSilencesTheGameAndTheActionWaitsForItsEnd) {
    const auto before = Screens().levelStartTime;
    EXPECT_THAT(CallsDuring([&] { GameManager::PlaqueAD("Ready", "Show", action); }),
                ElementsAre("InterstitialIsReady(Ready)", "ShowInterstitialAd(Show, listener)"));
    // The ad ends between the two waits: after one second nothing has run, after two the action
    // has.
    Wait(1);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(Channel(0).IsPlaying());
    Wait(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(musicAtRun);
    EXPECT_GT(Screens().levelStartTime, before);
}

TEST_F(AdGateThreads, WithNoInterstitialTheActionRunsAtOnceOrWaitsForTheNetwork) {
    SetAnswer(&Answers::interstitialReady, false);
    // A null action has to be accepted. It counts nothing, so runs is 1 after both calls.
    GameManager::PlaqueAD("Ready", "Show", nullptr);
    GameManager::PlaqueAD("Ready", "Show", action);
    EXPECT_EQ(runs, 1);

    driver->SetOnline(false);
    GameManager::PlaqueAD("Ready", "Show", action);
    // Offline, the action is held back: runs stays at 1 until the network is back and the button
    // is tapped.
    Wait(0.5);
    EXPECT_EQ(runs, 1);
    driver->SetOnline(true);
    Tap("UINoNetWork/tryAgainBtn");
    EXPECT_EQ(runs, 2);
}

TEST_F(AdGateThreads, ARewardedAdReportsTwiceWithTheVersionOfItsRequest) {
    // The plus makes the lambda a plain function pointer, which can capture nothing, so it reports
    // through the log.
    EventManager::AddEvent(
        "OnPlayerDataChange", +[] { Log::Info("heard the change"); });
    const auto calls = CallsDuring([&] {
        GameManager::InspireAD("Ready", "Show", action);
        // Both events must still carry F-0, so the version has to be taken at the request and not
        // when the ad ends.
        Player().ver = "changed meanwhile";
        Wait(2.5);
        EXPECT_EQ(runs, 0);
        EXPECT_FALSE(Channel(0).IsPlaying());
        Wait(1);
    });
    EXPECT_THAT(calls, ElementsAre("Event(CUSTOM, Ready, F-0)", "RewardAdIsReady(Ready)",
                                   "ShowRewardVideoAd(Show, listener)", "Event(CUSTOM, Show, F-0)"));
    EXPECT_THAT(Heard(), ElementsAre("the change"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(musicAtRun);
}

TEST_F(AdGateThreads, WithNoRewardedAdOnlyTheRequestIsReported) {
    // Each pass lacks one thing: online there is no ad ready, offline there is an ad but no
    // network.
    for (const bool online : {true, false}) {
        SetAnswer(&Answers::rewardedAdReady, !online);
        driver->SetOnline(online);
        EXPECT_THAT(CallsDuring([&] { GameManager::InspireAD("Ready", "Show", action); }),
                    ElementsAre("Event(CUSTOM, Ready, F-0)", "RewardAdIsReady(Ready)"));
        Wait(4);
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(Channel(0).IsPlaying() && !Shown("UINoNetWork"));
    }
}

TEST_F(AdGateThreads, NoAdsPassesBothGatesAtOnce) {
    Player().isVip = true;
    const int musicStarts = Channel(0).Plays();
    // Both gates have the same signature, so one loop can call them through a pointer. Null
    // actions count nothing, which leaves one run for each gate.
    for (const auto gate : {GameManager::PlaqueAD, GameManager::InspireAD}) {
        gate("Ready", "Show", nullptr);
        EXPECT_THAT(CallsDuring([&] { gate("Ready", "Show", action); }), IsEmpty());
    }
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(musicAtRun);
    EXPECT_EQ(Channel(0).Plays(), musicStarts);
}

}  // namespace
}  // namespace tessaline
