/*
 * Gathers the tokens and ad ids for a start by hand, either from VorlanSettings or from the
 * caller. Both ways run through the constructor with five arguments, which logs the error, so it
 * appears once for each object made that way.
 */
#include "sdk/VorlanConfigIS.h"

#include "engine/platform/Log.h"
#include "sdk/VorlanSettings.h"

namespace tessaline::VorlanSDK {

// The strings are copied, so later changes to the settings do not reach this object.
// `tapjoy_offerwall` has no source here and stays empty.
VorlanConfigIS::VorlanConfigIS()
    : VorlanConfigIS(VorlanSettings::AndAdjustToken(), VorlanSettings::AndEventAdvToken(),
                     VorlanSettings::AndEventActiveToken(), VorlanSettings::AndAppkey(),
                     VorlanSettings::AndTapjoykey()) {
    admob_openadid = VorlanSettings::AndAdmobOpenAdId();
    isAutoOpenAd = VorlanSettings::AndAdmobIsAutoOpenAd();
    rewordvideo = VorlanSettings::AndRewordVideo();
    interstitial = VorlanSettings::AndIntersVideo();
    banner = VorlanSettings::AndBanner();
}

// Called directly, this leaves the ad ids empty and `isAutoOpenAd` false.
VorlanConfigIS::VorlanConfigIS(std::string adjustToken, std::string eventAdvToken, std::string eventActiveToken,
                               std::string appKey, std::string offerWallKey)
    : adjust_token(std::move(adjustToken)),
      event_adv_token(std::move(eventAdvToken)),
      event_active_token(std::move(eventActiveToken)),
      appkey(std::move(appKey)),
      tapjoy_sdkkey(std::move(offerWallKey)) {
    Log::Error("* 注意:新版本已在APP启动时自动初始化 无需再手动初始化 请调用 GetInitState 接口获取SDK初始化结果");
}

// The five values that the constructor takes are listed as secret, the others openly.
void VorlanConfigIS::Describe(Fields& fields) {
    fields.Secret("adjust_token", adjust_token);
    fields.Secret("event_adv_token", event_adv_token);
    fields.Secret("event_active_token", event_active_token);
    fields.Secret("appkey", appkey);
    fields.Secret("tapjoy_sdkkey", tapjoy_sdkkey);
    fields("tapjoy_offerwall", tapjoy_offerwall);
    fields("admob_openadid", admob_openadid);
    fields("isAutoOpenAd", isAutoOpenAd);
    fields("rewordvideo", rewordvideo);
    fields("interstitial", interstitial);
    fields("banner", banner);
}

}  // namespace tessaline::VorlanSDK
