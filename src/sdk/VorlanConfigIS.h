#pragma once

#include "engine/scene/Fields.h"

namespace tessaline::VorlanSDK {

/// For starting the SDK by hand. It starts by itself, so making one of these logs an error that says so.
struct VorlanConfigIS {
    /// From the settings.
    VorlanConfigIS();
    VorlanConfigIS(std::string adjustToken, std::string eventAdvToken, std::string eventActiveToken, std::string appKey,
                   std::string offerWallKey);

    void Describe(Fields& fields);

    std::string adjust_token;
    std::string event_adv_token;
    std::string event_active_token;
    std::string appkey;
    std::string tapjoy_sdkkey;
    std::string tapjoy_offerwall;
    std::string admob_openadid;
    bool isAutoOpenAd = false;
    std::string rewordvideo;
    std::string interstitial;
    std::string banner;
};

}  // namespace tessaline::VorlanSDK
