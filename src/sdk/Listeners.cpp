/*
 * Carries the SDK's answers to the delegates by two routes. On the Java route each constructor
 * registers its handlers under the Java method names, and a handler passes its arguments on to a
 * delegate list. On the iOS route a static onIosResult looks up the latest instance, drops the
 * answer if there is none, and feeds the same lists; for login and payment a code first sorts
 * success from failure. The two offer wall listeners have no iOS entry. Where a handler logs, it
 * does so after its delegates have run.
 */
#include "sdk/Listeners.h"

#include <fmt/core.h>

#include "engine/platform/Log.h"

namespace tessaline::VorlanSDK {
namespace {

// The iOS plug-in's codes.
constexpr int kLoginSucceeded = 1;
constexpr int kPaymentFailed = -2;

std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}

std::vector<CashOutData> ReadTiers(const std::string& array) {
    try {
        // FromJson needs a named member, so the bare array is wrapped first: the text [] turns
        // into { "list": []} and gives an empty list. A FieldError ends in an empty list as well,
        // so only the log tells the two apart. Other exceptions leave this function.
        return FromJson<Response<CashOutData>>("{ \"list\": " + array + "}").list;
    } catch (const FieldError& error) {
        Log::Error(fmt::format("GetGoldCashOutListener_onResult: not a list of tiers: {}", error.what()));
        return {};
    }
}

}  // namespace

SDKCallbackListener::SDKCallbackListener(Key, ResultDelegate onAnswer)
    : LatestListener("VorlanPlexaListener"), result(std::move(onAnswer)) {
    Implement("onResult", &SDKCallbackListener::onResult);
}

void SDKCallbackListener::onResult(const std::string& adid, bool is_organic, const std::string& network,
                                   const std::string& adgroup) const {
    result(adid, is_organic, network, adgroup);
    Log::Info("SDKCallbackListener_onResult: is_organic=" + FlagText(is_organic));
}

void SDKCallbackListener::onIosResult(const std::string& adid, bool is_organic, const std::string& network,
                                      const std::string& adgroup) {
    // The instance is looked up once and kept, so the test and the call concern the same listener.
    if (const auto latest = instance()) latest->onResult(adid, is_organic, network, adgroup);
}

CashoutCallbackListener::CashoutCallbackListener(Key, ResultDelegate onAnswer)
    : LatestListener("VorlanCashoutListener"), result(std::move(onAnswer)) {
    Implement("onResult", &CashoutCallbackListener::onResult);
}

void CashoutCallbackListener::onResult(bool isok) const {
    result(isok);
    Log::Info("CashoutCallbackListener_onResult: isok=" + FlagText(isok));
}

void CashoutCallbackListener::onIosResult(bool isok) {
    if (const auto latest = instance()) latest->onResult(isok);
}

GetGoldCashOutListener::GetGoldCashOutListener(Key, ResultDelegate onAnswer)
    : LatestListener("OnGetGoldCashOutListener"), rd(std::move(onAnswer)) {
    Implement("onResult", &GetGoldCashOutListener::onResult);
}

void GetGoldCashOutListener::onResult(const std::string& result) const {
    // The delegates run even when the text could not be read. They get a reference to a temporary
    // that is gone after this statement, so a delegate that keeps tiers must copy them.
    rd(ReadTiers(result));
}

void GetGoldCashOutListener::onIosResult(const std::string& result) {
    if (const auto latest = instance()) latest->onResult(result);
}

GetStringListener::GetStringListener(Key, ResultDelegate onAnswer)
    : LatestListener("OnGetStringListener"), rd(std::move(onAnswer)) {
    Implement("onResult", &GetStringListener::onResult);
}

void GetStringListener::onResult(const std::string& result) const {
    rd(result);
}

void GetStringListener::onIosResult(const std::string& result) {
    // Goes straight to the delegates, which is all that onResult does too; a step added to
    // onResult would have to be repeated here.
    if (const auto latest = instance()) latest->rd(result);
}

OnGetOfferwallListener::OnGetOfferwallListener(Key, CreditedDelegate credited)
    : Listener("OnGetOfferwallListener"), callbackCredited(std::move(credited)) {
    Implement("onCredited", &OnGetOfferwallListener::onCredited);
}

void OnGetOfferwallListener::onCredited(int credits) const {
    callbackCredited(credits);
    Log::Info("OnGetOfferwallListener_onCredited ");
}

OnIntersListener::OnIntersListener(Key, ResultDelegate closed)
    : LatestListener("OnInterstitialListener"), result(std::move(closed)) {
    Implement("onClosed", &OnIntersListener::onClosed);
}

void OnIntersListener::onClosed() const {
    result();
    Log::Info("OnIntersListener_onClosed ");
}

void OnIntersListener::onIosResult() {
    if (const auto latest = instance()) latest->onClosed();
}

// Both delegate types are the same Delegate of an int and a string, so the compiler accepts them
// in either order. The one for success must come first.
OnLoginListener::OnLoginListener(Key, onSuccessDel succeeded, onFailDel failed)
    : LatestListener("OnLoginCallback"), callbackOnSucess(std::move(succeeded)), callbackOnFail(std::move(failed)) {
    Implement("onSuccess", &OnLoginListener::onSuccess);
    Implement("onFail", &OnLoginListener::onFail);
}

void OnLoginListener::onSuccess(int code, const std::string& uid) const {
    callbackOnSucess(code, uid);
    Log::Info("OnLoginListener_onSuccess ");
}

void OnLoginListener::onFail(int code, const std::string& error) const {
    callbackOnFail(code, error);
    Log::Info("OnLoginListener_onFail ");
}

void OnLoginListener::onIosResult(int code, const std::string& uid) {
    Log::Info(fmt::format("onIosResult : {} {}", code, uid));
    const auto latest = instance();
    if (!latest) return;
    // iOS reports both outcomes through this one call. With (1, "u7") onSuccess gets "u7" as the
    // uid; with (0, "no network") onFail gets 0 and that text as the error.
    if (code == kLoginSucceeded) {
        latest->onSuccess(code, uid);
    } else {
        latest->onFail(code, uid);
    }
}

OnOfferwallListener::OnOfferwallListener(Key, ClosedDelegate closed)
    : Listener("OnOfferwallListener"), callbackClosed(std::move(closed)) {
    Implement("onClosed", &OnOfferwallListener::onClosed);
}

void OnOfferwallListener::onClosed() const {
    callbackClosed();
}

OnPayListener::OnPayListener(Key, onPayedDelegate paid, onErrorDelegate failed)
    : LatestListener("OnPayListener"), callbackOnPayed(std::move(paid)), callbackOnError(std::move(failed)) {
    Implement("onPayed", &OnPayListener::onPayed);
    Implement("onError", &OnPayListener::onError);
}

void OnPayListener::onPayed(const std::string& orderCode, const std::string& productId) const {
    callbackOnPayed(orderCode, productId);
    Log::Info("OnPayListener_onPayed ");
}

void OnPayListener::onError(int errorCode, const std::string& errorMsg) const {
    callbackOnError(errorCode, errorMsg);
    Log::Info("OnPayListener_onError ");
}

void OnPayListener::onIosResult(const std::string& orderCode, const std::string& productId) {
    Log::Info("onIosResult_onPayed : " + orderCode);
    const auto latest = instance();
    if (!latest) return;
    // The iOS call has no separate number for an error, so the order code doubles as one and is
    // compared as text. ("-2", "cancelled") becomes onError(-2, "cancelled"), while ("A17",
    // "coins") becomes onPayed with both texts unchanged.
    if (orderCode == std::to_string(kPaymentFailed)) {
        latest->onError(kPaymentFailed, productId);
    } else {
        latest->onPayed(orderCode, productId);
    }
}

OnRewardListener::OnRewardListener(Key, ResultDelegateReward rewarded)
    : LatestListener("OnRewardRevListener"), resultReward(std::move(rewarded)) {
    // onReward is overloaded, so its bare address would be ambiguous; each lambda picks one
    // overload by its parameters. Both hold a plain `this` and must not be called once the
    // listener is gone.
    Method("onReward", [this] { onReward(); });
    Method("onReward", [this](double revenue) { onReward(revenue); });
}

void OnRewardListener::onReward() const {
    result();
    Log::Info("OnRewardListener_onReward ");
}

void OnRewardListener::onReward(double revenue) const {
    resultReward(revenue);
    Log::Info(fmt::format("OnRewardListener_onReward: {}", revenue));
}

void OnRewardListener::onIosResult() {
    // A listener whose `result` is empty is skipped whole, log line included. One made with just a
    // revenue delegate thus ignores this call, while onIosResult(0.02) hands 0.02 to that
    // delegate.
    if (const auto latest = instance(); latest && latest->result) latest->onReward();
}

void OnRewardListener::onIosResult(double revenue) {
    if (const auto latest = instance(); latest && latest->resultReward) latest->onReward(revenue);
}

}  // namespace tessaline::VorlanSDK
