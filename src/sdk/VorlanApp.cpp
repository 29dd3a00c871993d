/*
 * Turns static C++ calls into calls on the SDK's Java class, nearly all of them through CallSdk.
 * Records cross as JSON, enums as numbers or names, and results that come later through a listener
 * handed over with the call. GetInitState puts a listener of its own in front of the caller's, so
 * that the attribution is stored in VrlSDKInfo on the way. The order number is made here from the
 * clock, and the locale and the device identifier come from the platform instead of the SDK.
 */
#include "sdk/VorlanApp.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <iterator>

#include "engine/java/JavaClass.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Time.h"
#include "sdk/VrlSDKInfo.h"
#include "transport/HeldSecrets.h"

namespace tessaline::VorlanSDK {
namespace {

constexpr std::string_view kOfferWallNetworks[] = {"tapjoy", "gmo", "skyflag_skyfall", "skyfall", "fyber"};

// Atomic because any thread may ask for an order number: made++ gives each caller a different
// value to add to its seed.
struct OrderCount {
    std::atomic<std::uint64_t> made = 0;
};

template <class Result = void, class... Args>
Result CallSdk(std::string_view method, const Args&... arguments) {
    return JavaClass(kSdkClass).CallStatic<Result>(method, arguments...);
}

std::string NameOf(EventValue value) {
    switch (value) {
        case EventValue::ENTER: return "ENTER";
        case EventValue::PASS: return "PASS";
        case EventValue::FAIL: return "FAIL";
    }
    // Reached by a value that is none of the enumerators, such as a cast 7, which is then sent as
    // "7".
    return std::to_string(static_cast<int>(value));
}

void RecordAttribution(const std::string& adid, bool isOrganic, const std::string& network,
                       const std::string& adgroup) {
    VrlSDKInfo::adid = adid;
    VrlSDKInfo::network = ChannelName(network);
    VrlSDKInfo::isZrl = isOrganic;
    VrlSDKInfo::adgroup = adgroup;
    // Compares the converted name, so `network` must be set before this line. The whole text has
    // to match, case included.
    VrlSDKInfo::isJFC = std::ranges::count(kOfferWallNetworks, VrlSDKInfo::network) > 0;
}

/// Local time, in units of 100 ns since the start of the year 1.
std::int64_t LocalTicks(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

    const std::time_t unixSeconds = system_clock::to_time_t(moment);
    std::tm local{};
    // Fills a buffer of this call's own, where localtime would share one between threads. It is
    // needed just for tm_gmtoff, the offset from UTC in force at that moment.
    localtime_r(&unixSeconds, &local);
    // The moment is cut to ticks before the subtraction: in nanoseconds, the span since the year 1
    // would overflow 64 bits. At the Unix epoch, one hour east of UTC, the sum is
    // 621355968000000000 + 36000000000 = 621356004000000000.
    return (floor<Ticks>(moment) + seconds(local.tm_gmtoff) - sys_days(year(1) / January / 1)).count();
}

}  // namespace

void VorlanApp::Reset() {
    // This empties the `uid` too, so the leaderboards stay silent until a player is set again. The
    // attribution in VrlSDKInfo is left alone.
    userdata = {};
    cursertime = day_end = day_end_last = week_end = week_end_last = month_end = 0;
}

void VorlanApp::InitAds() {
    CallSdk("InitAds");
    Log::Info("VorlanApp_InitAds");
}

void VorlanApp::InitByIS(const VorlanConfigIS& config, const std::shared_ptr<SDKCallbackListener>& listener) {
    CallSdk("init", ToJson(config), listener);
    // Logs get passed around: what the config or the process holds as secret is blanked.
    std::vector<std::string> secrets = HeldSecrets();
    // The SDK has already received the full JSON; just the copy for the log is blanked, and both
    // sets of secrets must be gathered before that.
    std::ranges::copy(Fields::Of(config).Secrets(), std::back_inserter(secrets));
    Log::Info("VorlanApp_Init: " + BlankOut(ToJson(config), secrets));
}

void VorlanApp::GetInitState(std::shared_ptr<SDKCallbackListener> listener) {
    CallSdk("GetInitState", SDKCallbackListener::Create([listener = std::move(listener)](const auto&... answer) {
                // Recording comes first so that the caller's delegates can already read
                // VrlSDKInfo. The lambda shares ownership of the caller's listener and so keeps it
                // alive until the answer. With a listener given, one answer is logged twice, by
                // its onResult and by that of the wrapper.
                RecordAttribution(answer...);
                if (listener) listener->onResult(answer...);
            }));
    Log::Info("VorlanApp_GetInitState ");
}

void VorlanApp::LevelEnter(const std::string& levelName, bool isfirst) {
    // LevelEnter("1", true) passes 0 and 1, which LevelEvent joins to "1|0|1"; the SDK then gets
    // the event LEVEL, "1|0|1", "ENTER".
    LevelEvent(levelName, EventValue::ENTER, 0, isfirst ? 1 : 0);
}

void VorlanApp::LevelPass(const std::string& levelName) {
    LevelEvent(levelName, EventValue::PASS);
}

void VorlanApp::LevelPass(const std::string& levelName, int data1) {
    LevelEvent(levelName, EventValue::PASS, data1);
}

void VorlanApp::LevelEvent(const std::string& name, EventValue value) {
    CallSdk("Event", "LEVEL", name, NameOf(value));
}

void VorlanApp::LevelEvent(const std::string& levelName, EventValue value, int data1) {
    LevelEvent(fmt::format("{}|{}", levelName, data1), value);
}

void VorlanApp::LevelEvent(const std::string& levelName, EventValue value, int data1, int data2) {
    LevelEvent(fmt::format("{}|{}|{}", levelName, data1, data2), value);
}

void VorlanApp::CustomEvent(const std::string& name, const std::string& value) {
    // The name goes out as given, so the placeholders of an SDKCustomEventName must be filled in
    // before the call.
    CallSdk("Event", "CUSTOM", name, value);
}

bool VorlanApp::RewardAdIsReady(const std::string& eventKey) {
    return CallSdk<bool>("RewardAdIsReady", eventKey);
}

void VorlanApp::ShowRewardVideoAd(const std::string& eventKey, const std::shared_ptr<OnRewardListener>& listener) {
    CallSdk("ShowRewardVideoAd", eventKey, listener);
}

bool VorlanApp::InterstitialIsReady(const std::string& eventKey) {
    return CallSdk<bool>("InterstitialIsReady", eventKey);
}

void VorlanApp::ShowInterstitialAd(const std::string& eventKey, const std::shared_ptr<OnIntersListener>& listener) {
    CallSdk("ShowInterstitialAd", eventKey, listener);
}

bool VorlanApp::InterstitialSafeIsReady(const std::string& eventKey) {
    // The same Java method as for InterstitialIsReady, told apart by the extra true.
    // ShowInterstitialSafeAd passes that flag between the key and the listener.
    return CallSdk<bool>("InterstitialIsReady", eventKey, true);
}

void VorlanApp::ShowInterstitialSafeAd(const std::string& eventKey, const std::shared_ptr<OnIntersListener>& listener) {
    CallSdk("ShowInterstitialAd", eventKey, true, listener);
}

void VorlanApp::LoadOpenAd() {
    CallSdk("LoadOpenAd");
}

void VorlanApp::ShowOpenAd() {
    CallSdk("ShowOpenAd");
}

void VorlanApp::CreateBanner(int width, int height, bool isbottom, int margin, int left) {
    CallSdk("CreateBanner", width, height, isbottom, margin, left);
}

void VorlanApp::ClearBanner() {
    CallSdk("ClearBanner");
}

void VorlanApp::showMediationDebugger() {
    CallSdk("showMediationDebugger");
}

void VorlanApp::ShowOfferwall(OfferWallType ty, const std::shared_ptr<OnOfferwallListener>& listener) {
    // The wall crosses as its position in OfferWallType, 0 or 1, so reordering the enum would ask
    // for the other one. CashoutType in PostCashOut works the same way.
    CallSdk("ShowOfferwall", static_cast<int>(ty), listener);
}

void VorlanApp::GetOfferwall(OfferWallType ty, const std::shared_ptr<OnGetOfferwallListener>& listener) {
    CallSdk("GetOfferwall", static_cast<int>(ty), listener);
}

void VorlanApp::GetGoldCashOut(const std::shared_ptr<GetGoldCashOutListener>& listener) {
    CallSdk("GetGoldCashOut", listener);
}

void VorlanApp::Cashout(const CashOutData& data, int gold, int days, int watch, double amount,
                        const std::shared_ptr<CashoutCallbackListener>& listener) {
    CallSdk("CashOut", ToJson(data), gold, days, watch, amount, listener);
    Log::Info(fmt::format("VorlanApp_CashOut: {}", amount));
}

void VorlanApp::PostCashOut(const std::string& account, const std::string& name, const std::string& email,
                            CashoutType cashouttype, double amount) {
    CallSdk("PostCashOut", account, name, email, static_cast<int>(cashouttype), amount);
}

bool VorlanApp::CanPay() {
    return CallSdk<bool>("CanPay");
}

void VorlanApp::Pay(const Order& order, const std::shared_ptr<OnPayListener>& listener) {
    CallSdk("Pay", ToJson(order), listener);
}

std::string VorlanApp::GenerateOrderNo() {
    const std::int64_t ticks = LocalTicks(Time::WallClock());
    // Seeded by the clock alone, two orders of one tick would always collide.
    Random random(static_cast<std::uint64_t>(ticks) + Engine::Local<OrderCount>().made++);
    // The random number is not padded: 18 digits of ticks followed by 42 make 20 digits, and by 7
    // make 19.
    return fmt::format("{}{}", ticks, random.Below(0, 9999));
}

void VorlanApp::AppReview() {
    CallSdk("GGAppReview");
}

bool VorlanApp::CheckLogin() {
    return CallSdk<bool>("CheckLogin");
}

void VorlanApp::Login(bool canClose, const std::shared_ptr<OnLoginListener>& listener) {
    CallSdk("Login", canClose, listener);
}

void VorlanApp::GuestLogin(const std::shared_ptr<OnLoginListener>& listener) {
    CallSdk("GuestLogin", listener);
}

void VorlanApp::Logout() {
    CallSdk("Logout");
}

void VorlanApp::Vibrator(const std::vector<std::int64_t>& longArray) {
    CallSdk("Vibrator", longArray);
}

std::string VorlanApp::GetAdjustIdFromLocal() {
    return CallSdk<std::string>("GetAdjustIdFromLocal");
}

void VorlanApp::GetGoogleAdid(const std::shared_ptr<GetStringListener>& listener) {
    CallSdk("GetGoogleAdid", listener);
}

std::string VorlanApp::GetLocale() {
    // Java's getCountry gives an empty text for a locale without a country, so a caller must be
    // ready for that.
    return ConfiguredLocale(CurrentActivity()).Call<std::string>("getCountry");
}

std::string VorlanApp::GetAndroidId() {
    return Application::DeviceIdentifier();
}

}  // namespace tessaline::VorlanSDK
