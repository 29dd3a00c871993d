#include "sdk/VorlanApp.h"

#include <set>

#include "engine/java/JavaClass.h"
#include "sdk/Debugger.h"
#include "sdk/VrlSDKInfo.h"
#include "support/PhoneTest.h"
#include "support/ScopedTimeZone.h"

namespace tessaline::VorlanSDK {
namespace {

using standin::Answers;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

using VorlanAppTest = PhoneTest;
using VorlanAppThreads = PhoneTest;
using ListenerTest = PhoneTest;

TEST_F(VorlanAppTest, OperationsMakeTheirOneJavaCall) {
    using Sdk = VorlanApp;
    // The lambdas capture nothing and so convert to plain function pointers, which lets them share
    // the array with functions such as Sdk::InitAds. The second member is the exact call expected,
    // arguments included.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { Sdk::LevelEnter("1", true); }, "Event(LEVEL, 1|0|1, ENTER)"},
        {[] { Sdk::LevelEnter("1", false); }, "Event(LEVEL, 1|0|0, ENTER)"},
        {[] { Sdk::LevelPass("37"); }, "Event(LEVEL, 37, PASS)"},
        {[] { Sdk::LevelPass("37", 2); }, "Event(LEVEL, 37|2, PASS)"},
        {[] { Sdk::LevelEvent("5", EventValue::FAIL); }, "Event(LEVEL, 5, FAIL)"},
        {[] { Sdk::CustomEvent("a b", ""); }, "Event(CUSTOM, a b, )"},
        {[] { Sdk::InterstitialSafeIsReady("K"); }, "InterstitialIsReady(K, true)"},
        {[] { Sdk::ShowInterstitialSafeAd("K", OnIntersListener::Create()); }, "ShowInterstitialAd(K, true, listener)"},
        {[] { Sdk::CreateBanner(320, 50, true, 10, 4); }, "CreateBanner(320, 50, true, 10, 4)"},
        {[] {
             // Five billion does not fit into 32 bits, so this also shows that the pattern reaches
             // Java as 64-bit numbers.
             Sdk::Vibrator({0, 5'000'000'000});
         },
         "Vibrator([0, 5000000000])"},
        {[] { Sdk::PostCashOut("a", "n", "e", CashoutType::Amazon, 1.5); }, "PostCashOut(a, n, e, 2, 1.5)"},
        {[] { Sdk::GetOfferwall(OfferWallType::Tapjoy, nullptr); }, "GetOfferwall(1, null)"},
        {[] {
             Sdk::Cashout({"US", "USD", 0.5, 1, 2, 3}, 4, 5, 6, 29.99, nullptr);
         },
         R"(CashOut({"country":"US","abbr":"USD","amount":0.5,"gold":1,"days":2,"watch":3}, 4, 5, 6, 29.99, null))"},
        {[] {
             // Fields left out of the order must still be sent, as empty strings.
             Sdk::Pay({"p", "7"}, nullptr);
         },
         R"(Pay({"productId":"p","devOrderCode":"7","serverName":"","user":"","devParams":""}, null))"},
        {[] { Sdk::CanPay(); }, "CanPay()"},
        {[] { Sdk::GetAdjustIdFromLocal(); }, "GetAdjustIdFromLocal()"},
        {Sdk::AppReview, "GGAppReview()"},
        {Sdk::InitAds, "InitAds()"},
        {Sdk::LoadOpenAd, "LoadOpenAd()"},
        {Sdk::showMediationDebugger, "showMediationDebugger()"},
    };
    // Starts from the calls already made during launch, so the comparison proves that each
    // operation adds its one call and nothing else.
    Lines expected = Phone().Calls();
    for (const auto& [operation, call] : cases) {
        operation();
        expected.emplace_back(call);
    }
    EXPECT_EQ(Phone().Calls(), expected);
    EXPECT_THAT(LogLines(), testing::IsSupersetOf({"VorlanApp_InitAds", "VorlanApp_CashOut: 29.99"}));
}

TEST_F(VorlanAppTest, AnErrorOfTheBridgeReachesTheCallerBeforeTheLogLine) {
    // Replaces the SDK class with one that has no members, so the call itself fails. As the log
    // line is written after the call, it must be missing.
    JavaClass::Define(JavaMembers(std::string(kSdkClass)));
    EXPECT_THAT(LoggedBy([] { EXPECT_THROW(VorlanApp::InitAds(), JavaError); }), IsEmpty());
}

TEST_F(VorlanAppThreads, StartUpAnswerIsRecordedAndThenPassedOnUnchanged) {
    Phone().ChangeAnswers([](Answers& answers) {
        answers.adid = "id";
        answers.isOrganic = false;
        answers.network = " Sky Fall ";
        answers.adgroup = "group";
    });
    const auto listener = SDKCallbackListener::Create(Note("answer"));
    // This second delegate reads the shared VrlSDKInfo from inside the callback, which proves that
    // the answer was recorded before the listener was told.
    listener->result.Add([](const auto&...) {
        Note("info")(VrlSDKInfo::adid, VrlSDKInfo::isZrl, VrlSDKInfo::network, VrlSDKInfo::adgroup, VrlSDKInfo::isJFC);
    });
    EXPECT_EQ(LoggedBy([&] { VorlanApp::GetInitState(listener); }).back(), "VorlanApp_GetInitState ");
    const std::string line = "SDKCallbackListener_onResult: is_organic=False";
    // The answer arrives with the next frame and not during the call. The listener gets the
    // network name as sent, spaces included, while the recorded one is trimmed to "skyfall". The
    // log line appears twice because a listener was passed; without one, as below, it appears
    // once.
    EXPECT_THAT(LoggedBy([this] { Frames(); }), ElementsAre("heard answer id false  Sky Fall  group",
                                                            "heard info id false skyfall group true", line, line));

    SetAnswer(&Answers::network, "Sky Fall 2");
    VorlanApp::GetInitState(nullptr);
    EXPECT_THAT(LoggedBy([this] { Frames(); }), ElementsAre(line));
    // The name must match as a whole: the added 2 is enough to turn the flag off.
    EXPECT_FALSE(VrlSDKInfo::isJFC);

    // A new launch resets the recorded answer, so nothing is carried over from one run to the
    // next.
    Launch("Blank");
    EXPECT_EQ(VrlSDKInfo::network, "organic");
}

TEST_F(VorlanAppThreads, StartingByHandSendsTheSettingsAndWarnsButNeverLogsAKeyOrToken) {
    AddAsset("VorlanSettings.json", R"({"andAdjustToken": "s3cret", "andEventAdvToken": "b", "andEventActiveToken": "c",
        "andAppkey": "d", "andtapjoy_sdkKey": "e", "andAdmobOpenAdId": "f", "andRewordVideo": "g",
        "andIntersVideo": "h", "andBanner": "i"})");
    // Launches again so that the app starts with the settings asset just added.
    Launch("Blank");
    VorlanApp::InitByIS(VorlanConfigIS(), SDKCallbackListener::Create(Note("started")));
    Frames();
    // Java receives the real values under its own names. The offerwall entry is missing from the
    // settings and is sent as an empty string.
    EXPECT_THAT(
        Phone().Calls("init"),
        ElementsAre(R"(init({"adjust_token":"s3cret","event_adv_token":"b","event_active_token":"c","appkey":"d",)"
                    R"("tapjoy_sdkkey":"e","tapjoy_offerwall":"","admob_openadid":"f","isAutoOpenAd":true,)"
                    R"("rewordvideo":"g","interstitial":"h","banner":"i"}, listener))"));
    // Tokens and keys are masked in the log line, whereas the ad unit id stays readable.
    EXPECT_THAT(LogLines(),
                Contains(testing::MatchesRegex(
                    R"(VorlanApp_Init: .*"event_adv_token":"\*\*\*".*"appkey":"\*\*\*".*"admob_openadid":"f".*)")));
    EXPECT_THAT(LogLines(), testing::Not(Contains(HasSubstr("s3cret"))));
    EXPECT_THAT(Heard(), ElementsAre(HasSubstr("started")));
    // The error asks the caller to call GetInitState. It is reported although the start itself
    // succeeds and the listener is answered.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("请调用 GetInitState")));
}

TEST_F(VorlanAppTest, TheDebuggerNeedsNoHost) {
    const auto lines = LoggedBy([] {
        Debugger::Log(nullptr, "plain");
        Debugger::LogError(nullptr, "bad");
    });
    // An error is written to the log like a plain line and is also collected as an error.
    EXPECT_THAT(lines, ElementsAre("plain", "bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre("bad"));
}

TEST_F(VorlanAppTest, OrderNumberIsLocalTicksAndARandomPart) {
    // A POSIX zone name counts westwards, so EAST-8 is eight hours ahead of UTC.
    const ScopedTimeZone zone("EAST-8");
    device.virtualClock = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
    Prepare();
    std::set<std::string> numbers;
    for (int i = 0; i < 50; ++i) numbers.insert(VorlanApp::GenerateOrderNo());
    // Ticks are 100 ns counted from the year 1. Midnight UTC on 1 January 2000 is
    // 630822816000000000, and the eight hours add 288000000000. The random part runs from 0 to
    // 9999 without padding, so the length of the number varies.
    EXPECT_THAT(numbers, testing::Each(testing::MatchesRegex("630823104000000000(0|[1-9][0-9]{0,3})")));
    // The clock stands still, so only the random part tells the numbers apart. A few of the 50 may
    // coincide, hence no demand for 50 different ones.
    EXPECT_GT(numbers.size(), 45u);
}

TEST_F(ListenerTest, JavaCallsReachTheirOwnDelegateAndThenTheLog) {
    // Compares the complete log of one call, so a delegate that runs twice, or another listener's
    // delegate, fails as well.
    const auto expect = [this](const Lines& lines, const JavaObject& listener, const char* method, auto... values) {
        EXPECT_EQ(LoggedBy([&] { listener.Call(method, values...); }), lines);
    };
    const auto pay = OnPayListener::Create(Note("paid"), nullptr);
    expect({"heard paid 7 gems", "OnPayListener_onPayed "}, pay, "onPayed", "7", "gems");
    // No delegate was given for errors; the call is still logged and must not fail.
    expect({"OnPayListener_onError "}, pay, "onError", 3, "no");

    const auto login = OnLoginListener::Create(Note("in"), Note("out"));
    expect({"heard in 1 me", "OnLoginListener_onSuccess "}, login, "onSuccess", 1, "me");
    // A null Java string reaches the delegate as empty text.
    expect({"heard out 2 ", "OnLoginListener_onFail "}, login, "onFail", 2, JavaObject());

    const auto reward = OnRewardListener::Create(Note("first"));
    // Makes `reward` no longer the latest listener. A Java call must still reach the object it was
    // made on, unlike the iOS entries, which go to the latest.
    OnRewardListener::Create(Note("second"));
    // The overload without a value only logs; the delegate hears nothing until an amount comes.
    expect({"OnRewardListener_onReward "}, reward, "onReward");
    expect({"heard first 0.25", "OnRewardListener_onReward: 0.25"}, reward, "onReward", 0.25);

    expect({"SDKCallbackListener_onResult: is_organic=True"}, SDKCallbackListener::Create(), "onResult", "", true, "",
           "");
    expect({"heard cash false", "CashoutCallbackListener_onResult: isok=False"},
           CashoutCallbackListener::Create(Note("cash")), "onResult", false);
    expect({"heard credits 5", "OnGetOfferwallListener_onCredited "}, OnGetOfferwallListener::Create(Note("credits")),
           "onCredited", 5);
    expect({"heard ad", "OnIntersListener_onClosed "}, OnIntersListener::Create(Note("ad")), "onClosed");
    // This listener and the next write no log line of their own.
    expect({"heard wall"}, OnOfferwallListener::Create(Note("wall")), "onClosed");
    expect({"heard text t"}, GetStringListener::Create(Note("text")), "onResult", "t");
}

TEST_F(ListenerTest, CashOutListIsReadByNameAndAnythingElseIsEmpty) {
    const auto listener = GetGoldCashOutListener::Create([](const std::vector<CashOutData>& tiers) {
        Note("tiers")(tiers.size());
        for (const CashOutData& tier : tiers) Note("tier")(tier.abbr, tier.amount, tier.days);
    });
    // Fields are matched by name in whatever order they come: the unknown one is skipped, and the
    // empty object gives a tier of zeros with an empty abbreviation.
    listener->onResult(R"([{"days": 3, "new": 1, "abbr": "EUR", "amount": 2.5}, {}])");
    listener->onResult("[]");
    EXPECT_THAT(Heard(), ElementsAre("tiers 2", "tier EUR 2.5 3", "tier  0 0", "tiers 0"));
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Text that is no list, a list of something other than objects, and broken JSON are treated
    // alike: the delegate still hears an empty list, and one error is reported.
    for (const char* text : {"", "{}", "[1]", "[{"}) {
        EXPECT_THAT(LoggedBy([&] { GetGoldCashOutListener::onIosResult(text); }), Contains("heard tiers 0")) << text;
        EXPECT_EQ(TakeErrors().size(), 1u) << text;
    }
}

TEST_F(ListenerTest, IosEntriesReachTheLatestListener) {
    // The static entries name no listener. Login tells success from failure by the code, 1 or 0
    // here, and payment by the text, where "-2" is a failure.
    const auto callAll = [] {
        SDKCallbackListener::onIosResult("id", true, "net", "group");
        CashoutCallbackListener::onIosResult(true);
        GetStringListener::onIosResult("t");
        OnIntersListener::onIosResult();
        OnLoginListener::onIosResult(1, "me");
        OnLoginListener::onIosResult(0, "why");
        OnPayListener::onIosResult("7", "gems");
        OnPayListener::onIosResult("-2", "why");
        OnRewardListener::onIosResult();
        OnRewardListener::onIosResult(0.5);
    };
    // No listener exists yet, so the calls must pass without a crash and leave just the lines of
    // the entries themselves.
    EXPECT_THAT(LoggedBy(callAll), ElementsAre("onIosResult : 1 me", "onIosResult : 0 why", "onIosResult_onPayed : 7",
                                               "onIosResult_onPayed : -2"));

    // The returned listeners are dropped at once, so the classes have to keep the latest one alive
    // themselves.
    SDKCallbackListener::Create(Note("start"));
    CashoutCallbackListener::Create(Note("cash"));
    GetStringListener::Create(Note("text"));
    OnIntersListener::Create(Note("closed"));
    OnLoginListener::Create(Note("in"), Note("out"));
    OnPayListener::Create(Note("paid"), Note("unpaid"));
    OnRewardListener::Create(Note("replaced"));
    OnRewardListener::Create(Note("reward"));
    // The iOS reward entry without an amount does not even log, which differs from the Java method
    // of the same purpose.
    EXPECT_THAT(LoggedBy(callAll), testing::Not(Contains("OnRewardListener_onReward ")));
    // "replaced" is never heard, as the second reward listener took its place, and "reward" is
    // heard only for the call with an amount.
    EXPECT_THAT(Heard(), ElementsAre("start id true net group", "cash true", "text t", "closed", "in 1 me", "out 0 why",
                                     "paid 7 gems", "unpaid -2 why", "reward 0.5"));
}

}  // namespace
}  // namespace tessaline::VorlanSDK
