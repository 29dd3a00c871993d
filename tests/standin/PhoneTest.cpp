/*
 * Plays the game's side of a simulated phone: it calls VorlanApp for ads, payments, logins and
 * offer walls, runs frames, and checks what shows and what the listeners were told. Note makes
 * listeners that record a line, and Heard returns the lines so far in order, so one list proves
 * both what was answered and when. SetAnswer chooses how the phone replies. Listeners may run off
 * the main thread, so several tests call from other threads or chain new calls from inside an
 * answer. The last tests read the log, the locale and the activity through the Java classes.
 */
#include "support/PhoneTest.h"

#include <atomic>
#include <thread>

#include "engine/java/JavaClass.h"
#include "engine/platform/Application.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "sdk/VorlanApp.h"

namespace tessaline {
namespace {

using namespace VorlanSDK;
using standin::Answers;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class PhoneThreads : public PhoneTest {
protected:
    static void ShowInterstitial(std::string name = "closed") {
        VorlanApp::ShowInterstitialAd("Key", OnIntersListener::Create(Note(std::move(name))));
    }
    static void ShowRewarded() { VorlanApp::ShowRewardVideoAd("Key", OnRewardListener::Create(Note("reward"))); }
    static void Pay(const std::string& orderCode) {
        VorlanApp::Pay({"gems", orderCode}, OnPayListener::Create(Note("paid"), Note("unpaid")));
    }

    /// A button of the game's that fills the view.
    void AddButton(std::function<void()> onClick) {
        Spawn(R"({"name": "GameBtn", "stretch": true, "components": {"Image": {}, "Button": {}}})")
            .GetComponent<Button>()
            ->onClick.Add(std::move(onClick));
    }
};

TEST_F(PhoneThreads, InterstitialAndOpenAdsCloseOnATapOrAfterTheirTime) {
    const std::pair<const char*, std::function<void()>> ads[] = {{"InterstitialAd", [] { ShowInterstitial(); }},
                                                                 {"OpenAd", VorlanApp::ShowOpenAd}};
    for (const auto& [panel, show] : ads) {
        // The panel is still up after 89 frames and gone after the 90th, which is 1.5 seconds at
        // 60 frames a second. The second showing ends on a tap instead.
        show();
        Frames(89);
        EXPECT_TRUE(Shown(panel));
        Frames();
        EXPECT_FALSE(Shown(panel));
        show();
        Tap(panel);
        EXPECT_FALSE(Shown(panel));
    }
    // Both lines come from the interstitial, one per way of closing; the open ad takes no
    // listener.
    EXPECT_THAT(Heard(), ElementsAre("closed", "closed"));
}

TEST_F(PhoneThreads, RewardedAdRunsThreeSecondsWhateverTheGameDoes) {
    ShowRewarded();
    // Stopped game time, a tap and a scene change must neither shorten nor hold up the ad, so it
    // cannot depend on the game's time scale or live in the game's scene.
    Time::SetScale(0);
    Tap("RewardedAd");
    Scene::Current().Load("Blank");
    Frames(177);
    EXPECT_TRUE(Shown("RewardedAd"));
    EXPECT_THAT(Heard(), IsEmpty());
    Frames(2);
    EXPECT_FALSE(Shown("RewardedAd"));
    EXPECT_THAT(Heard(), ElementsAre("reward 0"));
}

TEST_F(PhoneThreads, ADoubleTapWithinOneFrameAsksForOneAd) {
    AddButton(ShowRewarded);
    Input::Current().Move(PixelOf(Get("GameBtn")));
    // Both taps fall before the next frame, so the game has no chance to see the first ad appear.
    for (int tap = 0; tap < 2; ++tap) {
        Input::Current().Press();
        Input::Current().Release();
    }
    // Long enough for two ads of three seconds, so a second request would have been heard by now.
    Wait(7);
    EXPECT_THAT(Heard(), ElementsAre("reward 0"));
    Tap("GameBtn");
    EXPECT_TRUE(Shown("RewardedAd"));
}

TEST_F(PhoneThreads, OverlappingAdsTakeTurnsFromAnyThread) {
    std::thread([] { ShowInterstitial("first"); }).join();
    ShowRewarded();
    VorlanApp::ShowOpenAd();
    // The ads queue in the order of the calls and take 1.5, 3, 1.5 and 1.5 seconds, 7.5 in all.
    // After 7.4 seconds the last is still up, and 0.2 later it has closed. The open ad is silent
    // but uses its turn.
    ShowInterstitial("last");
    Wait(1);
    EXPECT_TRUE(Shown("InterstitialAd"));
    EXPECT_FALSE(Shown("RewardedAd"));
    Wait(6.4);
    EXPECT_THAT(Heard(), ElementsAre("first", "reward 0"));
    Wait(0.2);
    EXPECT_THAT(Heard(), ElementsAre("first", "reward 0", "last"));
}

TEST_F(PhoneThreads, NoAdShowsOfflineOrWhenNotReady) {
    const auto expectNoAds = [this] {
        EXPECT_FALSE(VorlanApp::RewardAdIsReady("Key"));
        EXPECT_FALSE(VorlanApp::InterstitialIsReady("Key"));
        EXPECT_FALSE(VorlanApp::InterstitialSafeIsReady("Key"));
        ShowRewarded();
        ShowInterstitial();
        VorlanApp::ShowOpenAd();
        EXPECT_FALSE(Shown("Phone"));
        Wait(4);
    };
    driver->SetOnline(false);
    VorlanApp::CreateBanner(320, 50, false, 0, 0);
    expectNoAds();

    // Being online again makes ads ready, so the second round of checks fails them for the answers
    // alone.
    driver->SetOnline(true);
    EXPECT_TRUE(VorlanApp::RewardAdIsReady("Key") && VorlanApp::InterstitialIsReady("Key"));
    for (const auto ad : {&Answers::rewardedAdReady, &Answers::interstitialReady, &Answers::openAdReady})
        SetAnswer(ad, false);
    expectNoAds();
    // An interstitial that cannot show still reports closed, once in each round, so a game waiting
    // for it can go on. A rewarded ad that did not run reports nothing.
    EXPECT_THAT(Heard(), ElementsAre("closed", "closed"));
}

TEST_F(PhoneThreads, AFaultyPanelStillAnswersAndHoldsNothingUp) {
    // Broken JSON makes the panel impossible to build. The rewarded ads around it take three
    // seconds each, so 6.1 seconds suffice only if the faulty one takes no time.
    AddAsset("Prefabs/StandIn/InterstitialAd.json", "{");
    ShowRewarded();
    ShowInterstitial();
    ShowRewarded();
    Wait(6.1);
    EXPECT_THAT(Heard(), ElementsAre("reward 0", "closed", "reward 0"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot show InterstitialAd")));
}

TEST_F(PhoneThreads, AdsAndPaymentsPauseTheGameUntilTheLastHasGone) {
    struct PauseNote : Component {
        // Starting the line with "heard" puts it among those that Heard returns, here as "paused
        // true".
        void OnPause(bool paused) override { Log::Info(fmt::format("heard paused {}", paused)); }
    };
    SceneObject::Create("Game").AddComponent<PauseNote>();
    VorlanApp::CreateBanner(320, 50, false, 0, 0);
    AddAsset("Prefabs/StandIn/OfferWall.json", "{");
    VorlanApp::ShowOfferwall(OfferWallType::Tapjoy, OnOfferwallListener::Create(Note("wall")));
    // Neither the banner nor the wall that could not be shown has paused the game, as "wall" is
    // the only line.
    Wait(1);
    EXPECT_THAT(Heard(), ElementsAre("wall"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot show OfferWall")));

    ShowInterstitial();
    std::thread(ShowRewarded).join();
    Pay("1");
    Wait(2);  // The interstitial has given way to the rewarded ad, both beneath the payment.
    // The payment is confirmed at 2 seconds, while the rewarded ad started at 1.5 and runs until
    // 4.5. It is therefore still up at 4 and gone at 5.
    Tap("ConfirmBtn");
    Wait(2);
    EXPECT_TRUE(Shown("RewardedAd"));
    Wait(1);
    // Three overlapping panels give one pause and one resume, and the game resumes before it hears
    // of the reward.
    EXPECT_THAT(Heard(), ElementsAre("wall", "paused true", "closed", "paid 1 gems", "paused false", "reward 0"));
}

TEST_F(PhoneThreads, OneBannerStaysInItsStripAndCostsNoRedraws) {
    AddButton(Note("game"));
    VorlanApp::CreateBanner(320, 50, true, 0, 0);
    EXPECT_LE(Get("Banner").WorldBounds().max.y, -800);
    // The strip at the top reaches from 800 to 960, and even a height of 250 with a margin of 99
    // must stay inside it.
    for (const auto& [height, margin] : {std::pair{50, 0}, {50, 10}, {250, 99}}) {
        VorlanApp::CreateBanner(320, height, false, margin, 0);
        EXPECT_GE(Get("Banner").WorldBounds().min.y, 800);
        EXPECT_LE(Get("Banner").WorldBounds().max.y, 960);
    }
    EXPECT_EQ(Get("Banners").ChildCount(), 1);

    Frames();
    // Clears the redraw that creating the banners asked for, so the check after a second of
    // standing still sees new requests only.
    Screen::TakeInvalidation();
    Wait(1);
    EXPECT_FALSE(Screen::TakeInvalidation());

    Tap("Banner");
    // The tap passes through the banner to the button that fills the view beneath it.
    EXPECT_THAT(Heard(), ElementsAre("game"));
    VorlanApp::ClearBanner();
    EXPECT_FALSE(Shown("Banner"));
}

TEST_F(PhoneThreads, PaymentsWaitForThePlayerOrEndAsSet) {
    Pay("1");
    Pay("2");
    // Nothing answers a payment but the player, however long it takes. The second waits behind the
    // first, so Cancel answers order 1 and Confirm order 2.
    Wait(10);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(TextOf("Payment/Card/Detail"), "gems");
    Tap("CancelBtn");
    Tap("ConfirmBtn");
    EXPECT_FALSE(Shown("Payment"));

    SetAnswer(&Answers::payment, Answers::Payment::Paid);
    Pay("3");
    // The setting changes before a frame has run, yet order 3 is still paid: the outcome is
    // settled when Pay is called, not when its listener hears.
    SetAnswer(&Answers::payment, Answers::Payment::Cancelled);
    Pay("4");
    Frames();
    const std::string cancelled = "unpaid -2 the payment was cancelled";
    EXPECT_THAT(Heard(), ElementsAre(cancelled, "paid 2 gems", "paid 3 gems", cancelled));
}

TEST_F(PhoneThreads, LoginsGiveTheDataFoldersOwnId) {
    const auto listener = OnLoginListener::Create(Note("in"), Note("refused"));
    const std::string id = Phone().GetAnswers().userId;
    // One failure is used up by the guest login, so the login after it succeeds.
    SetAnswer(&Answers::loginFailures, 1);
    VorlanApp::GuestLogin(listener);
    EXPECT_FALSE(VorlanApp::CheckLogin());
    VorlanApp::Login(true, listener);
    // The login counts as soon as the call returns, before its listener has run. Logging out at
    // once does not take back the answer already on its way.
    EXPECT_TRUE(VorlanApp::CheckLogin());
    VorlanApp::Logout();
    EXPECT_FALSE(VorlanApp::CheckLogin());
    Frames();
    EXPECT_THAT(Heard(), ElementsAre("refused -1 the login was refused", "in 1 " + id));

    // The id belongs to the data folder: launching again keeps it, while another folder gives a
    // different one.
    Launch("Blank");
    EXPECT_EQ(Phone().GetAnswers().userId, id);
    options.dataDir = dataFolder / "other";
    Launch("Blank");
    EXPECT_NE(Phone().GetAnswers().userId, id);
}

TEST_F(PhoneThreads, CashOutAndOfferWallsCanBeChainedFromTheirAnswers) {
    const auto askCredits = [] {
        VorlanApp::GetOfferwall(OfferWallType::Tapjoy, OnGetOfferwallListener::Create(Note("credits")));
    };
    askCredits();
    VorlanApp::GetGoldCashOut(GetGoldCashOutListener::Create([=](const std::vector<CashOutData>& tiers) {
        // 120,000 gold is just enough for the first tier, and one less is refused.
        for (const int gold : {120000, 119999})
            VorlanApp::Cashout(tiers.at(0), gold, 15, 1400, 29.99, CashoutCallbackListener::Create(Note("cash")));
        VorlanApp::ShowOfferwall(OfferWallType::Tapjoy, OnOfferwallListener::Create(askCredits));
    }));
    // Left open on purpose: a payment without an answer must not hold up the offer wall.
    Pay("unanswered");
    Wait(2);
    askCredits();
    Frames();
    // Closing the wall brings 10 credits, which are handed over once; asking again gives 0.
    EXPECT_THAT(Heard(), ElementsAre("credits 0", "cash true", "cash false", "credits 10", "credits 0"));
}

TEST_F(PhoneThreads, OnVirtualTimeAnswersComeBetweenFramesOneRoundAtATime) {
    std::vector<std::int64_t> frames;
    // The listener asks again and then throws. The new request must wait for the next frame
    // instead of running in the same round, and the exception must be logged without ending the
    // chain.
    std::function<void()> ask = [&, mainThread = std::this_thread::get_id(), start = Time::Frame()] {
        VorlanApp::GetGoogleAdid(GetStringListener::Create([&, mainThread, start](const std::string&) {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            frames.push_back(Time::Frame() - start);
            ask();
            throw std::runtime_error("the listener fails");
        }));
    };
    ask();
    Frames(4);
    Quit();
    // Four frames give four answers; the fifth request is still waiting at Quit and gets none.
    // Answers run between frames on virtual time, so the vector needs no lock.
    EXPECT_THAT(frames, ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(TakeErrors().size(), 4u);
}

TEST_F(PhoneThreads, InRealTimeAnswersRunBesideTheFramesAndQuittingWaitsForThem) {
    std::atomic<int> answers = 0;
    const auto work = [&] {
        ShowInterstitial();
        VorlanApp::CreateBanner(320, 50, false, 0, 0);
        VorlanApp::CustomEvent("busy", "");
        ++answers;
    };
    std::function<void()> ask = [&] {
        VorlanApp::GetGoogleAdid(GetStringListener::Create([&](const std::string&) {
            // Asks again before doing its work, so the next answer can overlap this one.
            ask();
            work();
        }));
    };
    ask();
    while (answers < 30) {
        driver->app.engine.RunFrame(1);
        // Creates a listener, sets an answer and reads the recorded calls on the main thread while
        // answers do similar work on theirs, to bring out clashes over shared state.
        GetStringListener::Create();
        SetAnswer(&Answers::isOrganic, Phone().Calls("Event").empty());
    }
    driver->app.engine.RunFrame(1);
    // The answers use this function's locals, so none may still be running once Quit returns.
    Quit();
    EXPECT_THAT(Heard(), Contains("closed"));
}

// Calls the phone while the scene is being torn down, with a listener that fails the test if it is
// ever run.
struct Farewell : Component {
    void OnDestroy() override {
        VorlanApp::CustomEvent("bye", "");
        VorlanApp::ShowInterstitialAd("Key", OnIntersListener::Create([] { ADD_FAILURE(); }));
    }
};

TEST_F(PhoneThreads, CallsDuringTeardownAreTakenButNotAnswered) {
    Get("Canvas").AddComponent<Farewell>();
    Quit();
    EXPECT_THAT(LogLines(), Contains("Phone: Event(CUSTOM, bye, )"));
}

TEST_F(PhoneTest, TheLogLeavesOutAccountsAndPayoutDetails) {
    VorlanApp::Pay({.productId = "gems", .user = "private"}, nullptr);
    VorlanApp::PostCashOut("private", "private", "private", CashoutType::Gold, 1);
    // The call itself stays in the log, but its arguments are replaced.
    EXPECT_THAT(LogLines(), Contains("Phone: Pay(…)"));
    EXPECT_THAT(LogLines(), Each(Not(HasSubstr("private"))));
}

TEST_F(PhoneTest, LocaleFollowsTheEnvironmentsForm) {
    // The part after a dot or an at sign is dropped and the underscore becomes a hyphen. "C" and
    // an empty name give no language, so both fall back to en-US.
    for (const auto& [name, tag] : {std::pair{"zh_CN.UTF-8", "zh-CN"},
                                    {"de_DE@euro", "de-DE"},
                                    {"fr", "fr"},
                                    {"C.UTF-8", "en-US"},
                                    {"", "en-US"}})
        EXPECT_EQ(LanguageTag(name), tag);

    SetAnswer(&Answers::locale, "zh-CN");
    const JavaClass locale("java/util/Locale");
    EXPECT_EQ(
        locale.CallStatic<JavaObject>("getDefault").Call<std::string>("getDisplayLanguage", locale.GetStatic("US")),
        "Chinese");
    EXPECT_EQ(ConfiguredLocale(CurrentActivity()).Call<std::string>("toLanguageTag"), "zh-CN");
    EXPECT_EQ(VorlanApp::GetLocale(), "CN");
    SetAnswer(&Answers::locale, "fr");
    // GetLocale returns the country part, and a bare language has none.
    EXPECT_EQ(VorlanApp::GetLocale(), "");
    SetAnswer(&Answers::hasActivity, false);
    EXPECT_THROW(VorlanApp::GetLocale(), JavaError);
}

TEST_F(PhoneTest, ActivityKnowsThePackageAndStartsIntents) {
    EXPECT_EQ(CurrentActivity().Call<JavaObject>("getApplicationInfo").Get<std::string>("sourceDir"),
              Application::PackageFolder());

    const JavaClass intents("android.content.Intent");
    const JavaObject intent = intents.New();
    // setAction has to return the intent for this chaining to work, and startActivity then records
    // action, address and package together.
    intent.Call<JavaObject>("setAction", intents.GetStatic<std::string>("ACTION_VIEW")).Call("setPackage", "store");
    intent.Call("setData", JavaClass("android.net.Uri").CallStatic<JavaObject>("parse", "market://details?id=a"));
    CurrentActivity().Call("startActivity", intent);
    EXPECT_THAT(Phone().Calls("startActivity"),
                ElementsAre("startActivity(android.intent.action.VIEW, market://details?id=a, store)"));

    SetAnswer(&Answers::hasStoreApp, false);
    EXPECT_THROW(CurrentActivity().Call("startActivity", intent), JavaError);
}

}  // namespace
}  // namespace tessaline
