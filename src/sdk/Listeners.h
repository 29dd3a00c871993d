#pragma once

#include "sdk/Delegate.h"
#include "sdk/Listener.h"
#include "sdk/Records.h"

// The proxies through which the SDK answers:
//
//     VorlanApp::ShowRewardVideoAd(key, OnRewardListener::Create([](double revenue) { … }));
//
// The delegates run on the SDK's thread, so they record plain values and queue the rest for the main thread. Add and
// remove delegates before handing a listener over. An `onIosResult` does nothing while there is no `instance`.

namespace tessaline::VorlanSDK {

/// The start-up state and the install's attribution.
class SDKCallbackListener : public LatestListener<SDKCallbackListener> {
public:
    using ResultDelegate = Delegate<const std::string&, bool, const std::string&, const std::string&>;
    using delVorlanInit = void (*)(const std::string&, bool, const std::string&, const std::string&);

    explicit SDKCallbackListener(Key, ResultDelegate onAnswer = nullptr);

    void onResult(const std::string& adid, bool is_organic, const std::string& network,
                  const std::string& adgroup) const;
    static void onIosResult(const std::string& adid, bool is_organic, const std::string& network,
                            const std::string& adgroup);

    DelegateList<ResultDelegate> result;
};

class CashoutCallbackListener : public LatestListener<CashoutCallbackListener> {
public:
    using ResultDelegate = Delegate<bool>;
    using delVorlanCashout = void (*)(bool);

    explicit CashoutCallbackListener(Key, ResultDelegate onAnswer = nullptr);

    void onResult(bool isok) const;
    static void onIosResult(bool isok);

    DelegateList<ResultDelegate> result;
};

class GetGoldCashOutListener : public LatestListener<GetGoldCashOutListener> {
public:
    using ResultDelegate = Delegate<const std::vector<CashOutData>&>;
    using delVorlanGoldCashOut = void (*)(const std::string&);

    explicit GetGoldCashOutListener(Key, ResultDelegate onAnswer = nullptr);

    /// A text that is not a JSON array of tiers is logged as an error and gives an empty list.
    void onResult(const std::string& result) const;
    static void onIosResult(const std::string& result);

    DelegateList<ResultDelegate> rd;
};

class GetStringListener : public LatestListener<GetStringListener> {
public:
    using ResultDelegate = Delegate<const std::string&>;
    using delVorlanGetString = void (*)(const std::string&);

    explicit GetStringListener(Key, ResultDelegate onAnswer = nullptr);

    void onResult(const std::string& result) const;
    static void onIosResult(const std::string& result);

    DelegateList<ResultDelegate> rd;
};

class OnGetOfferwallListener : public Listener<OnGetOfferwallListener> {
public:
    using CreditedDelegate = Delegate<int>;

    explicit OnGetOfferwallListener(Key, CreditedDelegate credited = nullptr);

    void onCredited(int credits) const;

    DelegateList<CreditedDelegate> callbackCredited;
};

class OnIntersListener : public LatestListener<OnIntersListener> {
public:
    using ResultDelegate = Delegate<>;
    using delVorlanInters = void (*)();

    explicit OnIntersListener(Key, ResultDelegate closed = nullptr);

    void onClosed() const;
    static void onIosResult();

    DelegateList<ResultDelegate> result;
};

class OnLoginListener : public LatestListener<OnLoginListener> {
public:
    using onSuccessDel = Delegate<int, const std::string&>;
    using onFailDel = Delegate<int, const std::string&>;
    using delVorlanLogin = void (*)(int, const std::string&);

    explicit OnLoginListener(Key, onSuccessDel succeeded = nullptr, onFailDel failed = nullptr);

    void onSuccess(int code, const std::string& uid) const;
    void onFail(int code, const std::string& error) const;
    /// Code 1 is a success; with any other, `uid` is the error.
    static void onIosResult(int code, const std::string& uid);

    DelegateList<onSuccessDel> callbackOnSucess;
    DelegateList<onFailDel> callbackOnFail;
};

class OnOfferwallListener : public Listener<OnOfferwallListener> {
public:
    using ClosedDelegate = Delegate<>;

    explicit OnOfferwallListener(Key, ClosedDelegate closed = nullptr);

    void onClosed() const;

    DelegateList<ClosedDelegate> callbackClosed;
};

class OnPayListener : public LatestListener<OnPayListener> {
public:
    using onPayedDelegate = Delegate<const std::string&, const std::string&>;
    using onErrorDelegate = Delegate<int, const std::string&>;
    using delVorlanPay = void (*)(const std::string&, const std::string&);

    explicit OnPayListener(Key, onPayedDelegate paid = nullptr, onErrorDelegate failed = nullptr);

    void onPayed(const std::string& orderCode, const std::string& productId) const;
    void onError(int errorCode, const std::string& errorMsg) const;
    /// The order code "-2" is a failure, and `productId` then its message.
    static void onIosResult(const std::string& orderCode, const std::string& productId);

    DelegateList<onPayedDelegate> callbackOnPayed;
    DelegateList<onErrorDelegate> callbackOnError;
};

class OnRewardListener : public LatestListener<OnRewardListener> {
public:
    using ResultDelegate = Delegate<>;
    using ResultDelegateReward = Delegate<double>;
    using delVorlanReward = void (*)();
    using delVorlanRewardRevenue = void (*)(double);

    explicit OnRewardListener(Key, ResultDelegateReward rewarded = nullptr);

    /// Reaches only `result`, not the delegate that the listener was made with.
    void onReward() const;
    void onReward(double revenue) const;
    static void onIosResult();
    static void onIosResult(double revenue);

    DelegateList<ResultDelegate> result;
    bool hasRevenue = true;
    DelegateList<ResultDelegateReward> resultReward;
};

}  // namespace tessaline::VorlanSDK
