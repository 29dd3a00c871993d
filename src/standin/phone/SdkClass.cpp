/*
 * Builds the Java class that the game calls as its SDK and answers those calls from the handset.
 * Each Add function puts one group of methods on the same JavaMembers, and DefineSdkClass defines
 * the class once all are in place. A method reads the current answers, hands what has to be seen
 * to the overlay, and returns its result or posts it to the listener through the courier. Logins
 * and offer wall credits are kept in shared atomics that the methods of a group capture together.
 */
#include <atomic>

#include "engine/java/JavaClass.h"
#include "engine/java/JavaMembers.h"
#include "engine/platform/Application.h"
#include "standin/phone/Handset.h"
#include "standin/phone/JavaClasses.h"

namespace tessaline::standin::phone {
namespace {

using String = const std::string&;

constexpr char kClass[] = "com.vorlan.sdk.VorlanPlexa";

constexpr char kStartUp[] = "VorlanPlexaListener";
constexpr char kReward[] = "OnRewardRevListener";
constexpr char kInterstitial[] = "OnInterstitialListener";
constexpr char kOfferWall[] = "OnOfferwallListener";
constexpr char kCredits[] = "OnGetOfferwallListener";
constexpr char kTiers[] = "OnGetGoldCashOutListener";
constexpr char kCashOut[] = "VorlanCashoutListener";
constexpr char kPay[] = "OnPayListener";
constexpr char kLogin[] = "OnLoginCallback";
constexpr char kText[] = "OnGetStringListener";

constexpr double kAdRevenue = 0;
constexpr int kCreditsPerVisit = 10;
// Success goes to onSuccess and failure to onFail or onError; a cancelled payment also ends in
// onError, so only the code and the text tell it from a malformed order.
constexpr int kSuccess = 1, kFailure = -1, kCancelled = -2;

/// A parameter that takes one of the SDK's listener interfaces, or null.
template <const char* Interface>
struct Listener : JavaObject {
    // Null is admitted because Answer skips it. Otherwise the name must match the nested interface
    // exactly, as in "com.vorlan.sdk.VorlanPlexa$OnPayListener".
    static bool Admits(const JavaObject& object) {
        return !object || object.TypeName() == std::string(kClass) + '$' + Interface;
    }
};

/// Calls a listener back on the phone's thread.
template <class... Values>
void Answer(Handset& handset, const JavaObject& listener, const char* method, Values... values) {
    // Everything is captured by value, since the job runs after the SDK call has returned. A text
    // passed as const char* is copied as a pointer only, so it has to be a literal or something
    // that lives as long.
    if (listener) handset.courier.Post([=] { listener.Call(method, values...); });
}

bool IsOnline() {
    return Application::GetReachability() != Reachability::None;
}

// The member pointer picks the flag to test, so one function serves each kind of ad. Without a
// network no ad is ready, whatever its flag says.
bool IsReady(const Handset& handset, bool Answers::*ad) {
    return handset.GetAnswers().*ad && IsOnline();
}

void AddStartUp(JavaMembers& sdk, Handset& handset) {
    const auto report = [&handset](const Listener<kStartUp>& listener) {
        // One snapshot supplies all four values, so a change of the answers in between cannot mix
        // old and new ones.
        const Answers answers = handset.GetAnswers();
        Answer(handset, listener, "onResult", answers.adid, answers.isOrganic, answers.network, answers.adgroup);
    };
    sdk.Method("GetInitState", report);
    sdk.Method("init", [report](String /*config*/, const Listener<kStartUp>& listener) { report(listener); });
    sdk.Method("GetAdjustIdFromLocal", [&handset] { return handset.GetAnswers().adid; });
    sdk.Method("GetGoogleAdid", [&handset](const Listener<kText>& listener) {
        Answer(handset, listener, "onResult", handset.GetAnswers().adid);
    });
}

void AddRewardedAds(JavaMembers& sdk, Handset& handset) {
    const auto isReady = [&handset](String /*placement*/) { return IsReady(handset, &Answers::rewardedAdReady); };
    sdk.Method("RewardAdIsReady", isReady);
    sdk.Method("ShowRewardVideoAd", [&handset, isReady](String placement, const Listener<kReward>& listener) {
        if (!isReady(placement)) return;  // No ad, no reward: the listener has no other answer.
        // An ad that is closed early posts nothing; only a watched one reaches onReward.
        const auto reward = [&handset, listener](bool watched) {
            if (watched) Answer(handset, listener, "onReward", kAdRevenue);
        };
        handset.overlay.ShowAd({.panel = "RewardedAd", .onClosed = reward});
    });
}

void AddInterstitials(JavaMembers& sdk, Handset& handset) {
    const auto isReady = [&handset](String /*placement*/) { return IsReady(handset, &Answers::interstitialReady); };
    const auto show = [&handset, isReady](String placement, const Listener<kInterstitial>& listener) {
        const auto closed = [&handset, listener](bool) { Answer(handset, listener, "onClosed"); };
        // With no ad ready the listener still gets onClosed, so a game that waits for the ad to
        // close can go on.
        if (!isReady(placement)) return closed(false);
        handset.overlay.ShowAd({.panel = "InterstitialAd", .onClosed = closed});
    };
    sdk.Method("InterstitialIsReady", isReady);
    sdk.Method("InterstitialIsReady", [isReady](String placement, bool /*safe*/) { return isReady(placement); });
    sdk.Method("ShowInterstitialAd", show);
    sdk.Method("ShowInterstitialAd", [show](String placement, bool /*safe*/, const Listener<kInterstitial>& listener) {
        show(placement, listener);
    });
}

void AddOtherAds(JavaMembers& sdk, Handset& handset) {
    sdk.Method("ShowOpenAd", [&handset] {
        if (IsReady(handset, &Answers::openAdReady)) handset.overlay.ShowAd({.panel = "OpenAd"});
    });
    sdk.Method("CreateBanner", [&handset](int width, int height, bool atBottom, int margin, int left) {
        // The margins change places on the way: CreateBanner(320, 50, true, 10, 0) becomes {{320,
        // 50}, true, {0, 10}}, with left before margin.
        if (IsOnline()) handset.overlay.ShowBanner({{width, height}, atBottom, {left, margin}});
    });
    sdk.Method("ClearBanner", [&handset] { handset.overlay.ClearBanner(); });
}

/// Every visit to a wall earns credits, which the next query collects.
void AddOfferWalls(JavaMembers& sdk, Handset& handset) {
    // Owned by both methods below, as it has to outlive this function. It starts at 0 and is one
    // sum for all providers, whose number is ignored.
    const auto credits = std::make_shared<std::atomic<int>>();
    sdk.Method("ShowOfferwall", [&handset, credits](int /*provider*/, const Listener<kOfferWall>& listener) {
        const auto closed = [&handset, credits, listener](bool visited) {
            if (visited) *credits += kCreditsPerVisit;
            Answer(handset, listener, "onClosed");
        };
        // Offline, the wall counts as closed without a visit: onClosed is posted but no credits
        // are added.
        if (!IsOnline()) return closed(false);
        handset.overlay.ShowAd({.panel = "OfferWall", .onClosed = closed});
    });
    sdk.Method("GetOfferwall", [&handset, credits](int /*provider*/, const Listener<kCredits>& listener) {
        // Reading and clearing are one step, so a credit earned meanwhile is either in this answer
        // or in the next. After two visits the query answers 20, and another straight after it
        // answers 0.
        Answer(handset, listener, "onCredited", credits->exchange(0));
    });
}

/// The fields of a record from the game that matter here; nothing when it is malformed.
template <class T>
std::optional<T> Parse(String json) {
    // A malformed record becomes an empty result, which the callers turn into an answer for the
    // listener: false from CashOut, onError from Pay.
    try {
        return FromJson<T>(json);
    } catch (const FieldError&) {
        return std::nullopt;
    }
}

// The least that a cash-out asks for in each respect, read from the game's JSON under the names in
// Describe.
struct Tier {
    int gold = 0, days = 0, watch = 0;

    void Describe(Fields& fields) {
        fields("gold", gold);
        fields("days", days);
        fields("watch", watch);
    }
};

void AddCashOut(JavaMembers& sdk, Handset& handset) {
    sdk.Method("GetGoldCashOut", [&handset](const Listener<kTiers>& listener) {
        Answer(handset, listener, "onResult", handset.GetAnswers().cashOutTiers);
    });
    sdk.Method("CashOut", [&handset](String json, int gold, int days, int watch, double /*amount*/,
                                     const Listener<kCashOut>& listener) {
        const auto tier = Parse<Tier>(json);
        // The tier is tested first, so an empty one is not dereferenced. Meeting a limit exactly
        // is enough: for gold 500, days 3 and watch 10, the values 500, 3, 10 give true and 500,
        // 2, 10 give false.
        Answer(handset, listener, "onResult", tier && gold >= tier->gold && days >= tier->days && watch >= tier->watch);
    });
}

// What Pay needs of an order. The order code is handed back in onPayed along with the product.
struct Purchase {
    std::string product, orderCode;

    void Describe(Fields& fields) {
        fields("productId", product);
        fields("devOrderCode", orderCode);
    }
};

void Pay(Handset& handset, String order, const JavaObject& listener) {
    const auto purchase = Parse<Purchase>(order);
    if (!purchase) return Answer(handset, listener, "onError", kFailure, "the order is malformed");

    // Both the preset outcomes and the payment panel end here. The purchase is captured by value,
    // as the panel may close long after Pay has returned.
    const auto conclude = [&handset, listener, purchase](bool confirmed) {
        if (!confirmed) return Answer(handset, listener, "onError", kCancelled, "the payment was cancelled");
        Answer(handset, listener, "onPayed", purchase->orderCode, purchase->product);
    };
    const Answers::Payment outcome = handset.GetAnswers().payment;
    // Any outcome but AskPlayer is settled without a panel, and all of those except Paid are
    // reported as cancelled.
    if (outcome != Answers::Payment::AskPlayer) return conclude(outcome == Answers::Payment::Paid);
    handset.overlay.ShowPayment({.panel = "Payment", .detail = purchase->product, .onClosed = conclude});
}

void AddStore(JavaMembers& sdk, Handset& handset) {
    sdk.Method("CanPay", [] { return true; });
    sdk.Method("Pay", [&handset](String order, const Listener<kPay>& listener) { Pay(handset, order, listener); });
}

void AddAccount(JavaMembers& sdk, Handset& handset) {
    const auto loggedIn = std::make_shared<std::atomic<bool>>();
    const auto logIn = [&handset, loggedIn](const Listener<kLogin>& listener) {
        bool fails = false;
        // Testing and counting down happen inside one change. With loginFailures at 2, two logins
        // are refused and leave 0; the third succeeds, and the count stays at 0.
        handset.ChangeAnswers([&fails](Answers& answers) {
            fails = answers.loginFailures > 0;
            if (fails) --answers.loginFailures;
        });
        if (fails) return Answer(handset, listener, "onFail", kFailure, "the login was refused");
        *loggedIn = true;
        // The flag is already set when this is posted, so a listener that asks CheckLogin at once
        // gets true. A refused login leaves the flag as it was.
        Answer(handset, listener, "onSuccess", kSuccess, handset.GetAnswers().userId);
    };
    sdk.Method("GuestLogin", logIn);
    sdk.Method("Login", [logIn](bool /*canClose*/, const Listener<kLogin>& listener) { logIn(listener); });
    sdk.Method("Logout", [loggedIn] { *loggedIn = false; });
    sdk.Method("CheckLogin", [loggedIn] { return loggedIn->load(); });
}

/// These have no answer, and a desktop has nothing to show for them but their line in the log.
void AddNotices(JavaMembers& sdk) {
    for (const char* name : {"InitAds", "LoadOpenAd", "showMediationDebugger", "GGAppReview"}) sdk.Method(name, [] {});
    sdk.Method("Event", [](String /*kind*/, String /*name*/, String /*value*/) {});
    sdk.Method("PostCashOut",
               [](String /*account*/, String /*name*/, String /*email*/, int /*type*/, double /*amount*/) {});
    sdk.Method("Vibrator", [](const std::vector<std::int64_t>& /*pattern*/) {});
}

}  // namespace

void DefineSdkClass(Handset& handset) {
    JavaMembers sdk(kClass);
    // Recording hangs on the class, so no method has to do it itself, and those with empty bodies
    // are logged too.
    sdk.beforeCall = std::bind_front(&Handset::Record, &handset);
    // These share one signature and can be run from a list; AddNotices needs no handset and is
    // called apart.
    for (const auto add :
         {AddStartUp, AddRewardedAds, AddInterstitials, AddOtherAds, AddOfferWalls, AddCashOut, AddStore, AddAccount})
        add(sdk, handset);
    AddNotices(sdk);
    // Defining moves the members away, so each method has to be added before this.
    JavaClass::Define(std::move(sdk));
}

}  // namespace tessaline::standin::phone
