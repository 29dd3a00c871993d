#pragma once

#include <string>

namespace tessaline::standin {

/// What the phone tells the game. The defaults are those of ordinary play.
struct Answers {
    enum class Payment { AskPlayer, Paid, Cancelled };

    /// Offline, no ad is ready whatever these say.
    bool rewardedAdReady = true;
    bool interstitialReady = true;
    bool openAdReady = true;

    /// The install's attribution. The advertising id is the same on every run with one data folder.
    std::string adid;
    bool isOrganic = true;
    std::string network = "Organic";
    std::string adgroup;

    Payment payment = Payment::AskPlayer;

    /// What both logins report; like `adid`, it belongs to the data folder.
    std::string userId;
    /// So many logins fail before one succeeds.
    int loginFailures = 0;

    /// A JSON array.
    std::string cashOutTiers = R"([{"country":"US","abbr":"USD","amount":29.99,"gold":120000,"days":15,"watch":1400}])";

    /// A language tag such as "zh-CN"; at first that of the user's environment.
    std::string locale;
    bool hasActivity = true;
    /// Without one, starting an intent fails.
    bool hasStoreApp = true;
};

}  // namespace tessaline::standin
