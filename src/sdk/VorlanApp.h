#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "sdk/Listeners.h"
#include "sdk/Records.h"
#include "sdk/VorlanConfigIS.h"
#include "sdk/WebResults.h"

namespace tessaline::VorlanSDK {

enum class EventValue { ENTER, PASS, FAIL };
enum class OfferWallType { Ironsource, Tapjoy };
enum class CashoutType { Gold, Paypal, Amazon };

/// The one door to the SDK on the Java side. Any thread may call it, a listener's delegate too; answers come through
/// the listeners, on the SDK's thread. An error of the Java bridge reaches the caller.
class VorlanApp {
public:
    static void Reset();

    // Start-up

    static void InitAds();
    static void InitByIS(const VorlanConfigIS& config, const std::shared_ptr<SDKCallbackListener>& listener);
    /// The answer fills VrlSDKInfo before it reaches `listener`, which may be none.
    static void GetInitState(std::shared_ptr<SDKCallbackListener> listener);

    // Analytics. The numbers of a level event are appended to its name: "1|0|1".

    static void LevelEnter(const std::string& levelName, bool isfirst);
    static void LevelPass(const std::string& levelName);
    static void LevelPass(const std::string& levelName, int data1);
    static void LevelEvent(const std::string& name, EventValue value);
    static void LevelEvent(const std::string& levelName, EventValue value, int data1);
    static void LevelEvent(const std::string& levelName, EventValue value, int data1, int data2);
    static void CustomEvent(const std::string& name, const std::string& value);

    // Ads. `eventKey` names the placement.

    static bool RewardAdIsReady(const std::string& eventKey);
    static void ShowRewardVideoAd(const std::string& eventKey, const std::shared_ptr<OnRewardListener>& listener);
    static bool InterstitialIsReady(const std::string& eventKey);
    static void ShowInterstitialAd(const std::string& eventKey, const std::shared_ptr<OnIntersListener>& listener);
    static bool InterstitialSafeIsReady(const std::string& eventKey);
    static void ShowInterstitialSafeAd(const std::string& eventKey, const std::shared_ptr<OnIntersListener>& listener);
    static void LoadOpenAd();
    static void ShowOpenAd();
    static void CreateBanner(int width, int height, bool isbottom, int margin, int left);
    static void ClearBanner();
    static void showMediationDebugger();

    // Offer walls and cash-out

    static void ShowOfferwall(OfferWallType ty, const std::shared_ptr<OnOfferwallListener>& listener);
    static void GetOfferwall(OfferWallType ty, const std::shared_ptr<OnGetOfferwallListener>& listener);
    static void GetGoldCashOut(const std::shared_ptr<GetGoldCashOutListener>& listener);
    static void Cashout(const CashOutData& data, int gold, int days, int watch, double amount,
                        const std::shared_ptr<CashoutCallbackListener>& listener);
    static void PostCashOut(const std::string& account, const std::string& name, const std::string& email,
                            CashoutType cashouttype, double amount);

    // The store

    static bool CanPay();
    static void Pay(const Order& order, const std::shared_ptr<OnPayListener>& listener);
    /// The local time in ticks of 100 ns since the year 1, and then a random number from 0 to 9998.
    static std::string GenerateOrderNo();
    static void AppReview();

    // The SDK's account

    static bool CheckLogin();
    static void Login(bool canClose, const std::shared_ptr<OnLoginListener>& listener);
    static void GuestLogin(const std::shared_ptr<OnLoginListener>& listener);
    static void Logout();

    // The device

    static void Vibrator(const std::vector<std::int64_t>& longArray);
    static std::string GetAdjustIdFromLocal();
    static void GetGoogleAdid(const std::shared_ptr<GetStringListener>& listener);
    /// The country code of the device's locale, such as "US".
    static std::string GetLocale();
    static std::string GetAndroidId();

    // The web services, as the player in `userdata`. Main thread only, where they answer in a later frame. The
    // leaderboards neither ask nor answer without a `uid`, and answer only to the server's codes 1 and -1.

    template <class Result>
    using Answer = std::function<void(const Result&)>;

    /// The Unix time in seconds.
    static std::int64_t GetCurTime();
    /// Also sets the clock below.
    static void GetServerTime(Answer<DateResult> callback);
    /// Needs a nickname too, and a board whose `endtime` has not passed.
    static void UploadPM(int pmtype, std::int64_t ceng, Answer<DataResult> callback = nullptr,
                         std::int64_t endtime = std::numeric_limits<std::int64_t>::max(), const std::string& ext1 = "",
                         const std::string& ext2 = "", int pmlimit = 0);
    static void GetPM(int pmtype, Answer<PMData> callback = nullptr, const std::string& country = "",
                      const std::string& continent = "", bool needsum = false, int count = 100, int start = 0,
                      int group = 0);
    static void GetPMHist(int pmtype, std::int64_t endtime, Answer<PMData> callback = nullptr,
                          const std::string& country = "", const std::string& continent = "", int count = 100,
                          int start = 0, int group = 0, bool needsum = false);
    static void Feedback(const std::string& adid, const std::string& msg, Answer<DataResult> callback);
    static void Feedback(const std::string& adid, const std::string& msg, const std::string& mail,
                         const std::string& data1, const std::string& data2, Answer<DataResult> callback);

    static inline UserData userdata;
    /// The SDK server's clock, and the ends of its current and previous periods, in Unix seconds.
    static inline std::int64_t cursertime = 0;
    static inline std::int64_t day_end = 0, day_end_last = 0;
    static inline std::int64_t week_end = 0, week_end_last = 0;
    static inline std::int64_t month_end = 0;
};

}  // namespace tessaline::VorlanSDK
