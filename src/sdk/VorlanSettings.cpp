/*
 * Holds the one VorlanSettings object and loads it when it is first asked for. Instance goes
 * through NullableInstance, which tries the file, and falls back on a default object. AppId and
 * ClientToken then pick the entry at the selected Android index and trim it. After Reset the next
 * access loads again, and the change callbacks have to be registered anew.
 */
#include "sdk/VorlanSettings.h"

#include "engine/assets/Settings.h"

namespace tessaline::VorlanSDK {
namespace {

std::string SelectedEntry(const std::vector<std::string>& entries) {
    constexpr const char* kBlanks = " \t\n\v\f\r";
    // at() throws for an index outside the list; a negative one turns into a huge unsigned number
    // and throws as well. The entry is copied, so trimming leaves the setting as it was.
    std::string entry = entries.at(VorlanSettings::SelectedAndroidAppIndex());
    // With two spaces, "12" and a tab, the last other character is at 3, so the text is cut from 4
    // on, and the next line removes the first 2. For an entry of blanks alone, npos + 1 is 0 and
    // everything goes.
    entry.erase(entry.find_last_not_of(kBlanks) + 1);
    return entry.erase(0, entry.find_first_not_of(kBlanks));
}

}  // namespace

std::unique_ptr<VorlanSettings> VorlanSettings::instance;

// References and pointers got from Instance or NullableInstance dangle after this.
void VorlanSettings::Reset() {
    instance.reset();
    onChangeCallbacks = {};
}

VorlanSettings& VorlanSettings::Instance() {
    // The file is tried before the defaults are made. Once they exist, it is not tried again until
    // Reset.
    if (!NullableInstance()) instance = std::make_unique<VorlanSettings>();
    return *instance;
}

VorlanSettings* VorlanSettings::NullableInstance() {
    // As long as nothing has been loaded or made, every call tries the file again.
    if (!instance) instance = LoadSettings<VorlanSettings>(VorlanSettingsAssetName);
    return instance.get();
}

std::string VorlanSettings::AppId() {
    return SelectedEntry(AppIds());
}

std::string VorlanSettings::ClientToken() {
    return SelectedEntry(ClientTokens());
}

bool VorlanSettings::IsValidAppId() {
    const std::string id = AppId();
    // "0" is the default entry of `appIds`, so it counts as no id.
    return !id.empty() && id != "0";
}

// Each name is a string of its own beside the member, so renaming a member does not rename its
// entry. A new setting has to be added here by hand, through Secret if it is a key or a token.
void VorlanSettings::Describe(Fields& fields) {
    fields("selectedAndroidAppIndex", selectedAndroidAppIndex);
    fields("selectedIOSAppIndex", selectedIOSAppIndex);
    fields("ggclientId", ggclientId);
    fields("andfacebookappId", andfacebookappId);
    fields("iosfacebookappId", iosfacebookappId);
    fields.Secret("clientTokens", clientTokens);
    fields("appIds", appIds);
    fields("appLabels", appLabels);
    fields("cookie", cookie);
    fields("logging", logging);
    fields("status", status);
    fields("xfbml", xfbml);
    fields("frictionlessRequests", frictionlessRequests);
    fields("androidKeystorePath", androidKeystorePath);
    fields("iosURLSuffix", iosURLSuffix);
    fields("appLinkSchemes", appLinkSchemes);
    fields.Secret("uploadAccessToken", uploadAccessToken);
    fields("autoLogAppEventsEnabled", autoLogAppEventsEnabled);
    fields("advertiserIDCollectionEnabled", advertiserIDCollectionEnabled);
    fields.Secret("andAdjustToken", andAdjustToken);
    fields.Secret("andEventAdvToken", andEventAdvToken);
    fields.Secret("andEventActiveToken", andEventActiveToken);
    fields.Secret("andAppkey", andAppkey);
    fields("andRewordVideo", andRewordVideo);
    fields("andIntersVideo", andIntersVideo);
    fields("andBanner", andBanner);
    fields.Secret("andAppsflyerkey", andAppsflyerkey);
    fields("andFCM", andFCM);
    fields("andAutoInitSdk", andAutoInitSdk);
    fields("andfacebook_placement_ids", andfacebook_placement_ids);
    fields.Secret("andapplovin_sdk_key", andapplovin_sdk_key);
    fields("andadcolony_appId", andadcolony_appId);
    fields("andadcolony_allZoneIds", andadcolony_allZoneIds);
    fields("andmintegral_appId", andmintegral_appId);
    fields.Secret("andmintegral_appKey", andmintegral_appKey);
    fields("andpangle_app_id", andpangle_app_id);
    fields.Secret("andtapjoy_sdkKey", andtapjoy_sdkKey);
    fields("andvungle_appId", andvungle_appId);
    fields("andinmobi_accountid", andinmobi_accountid);
    fields("andplexa_gameId", andplexa_gameId);
    fields.Secret("andironsource_applicationKey", andironsource_applicationKey);
    fields("andchartboost_appId", andchartboost_appId);
    fields.Secret("andchartboost_appSignature", andchartboost_appSignature);
    fields("andfyber_appID", andfyber_appID);
    fields("andapplovin_rew", andapplovin_rew);
    fields("andapplovin_int", andapplovin_int);
    fields("andapplovin_ban", andapplovin_ban);
    fields("andAdmobAppId", andAdmobAppId);
    fields("andDefaultMAX", andDefaultMAX);
    fields.Secret("iosAdjustToken", iosAdjustToken);
    fields.Secret("iosEventAdvToken", iosEventAdvToken);
    fields.Secret("iosEventActiveToken", iosEventActiveToken);
    fields.Secret("iosAppkey", iosAppkey);
    fields("iosRewordVideo", iosRewordVideo);
    fields("iosIntersVideo", iosIntersVideo);
    fields("iosBanner", iosBanner);
    fields.Secret("iosTapjoykey", iosTapjoykey);
    fields("iosInAppPurchase", iosInAppPurchase);
    fields("iosSignInWithApple", iosSignInWithApple);
    fields("iosAdmobAppId", iosAdmobAppId);
    fields("andAdmobOpenAdId", andAdmobOpenAdId);
    fields("andAdmobIsAutoOpenAd", andAdmobIsAutoOpenAd);
    fields("iosapplovin_rew", iosapplovin_rew);
    fields("iosapplovin_int", iosapplovin_int);
    fields("iosapplovin_ban", iosapplovin_ban);
    fields.Secret("iosapplovin_sdk_key", iosapplovin_sdk_key);
    fields.Secret("iosappsflyer_key", iosappsflyer_key);
    fields("iosappsflyer_appid", iosappsflyer_appid);
    fields("iosAdmobOpenAdId", iosAdmobOpenAdId);
    fields("iosAdmobIsAutoOpenAd", iosAdmobIsAutoOpenAd);
    fields("开发服地址", 开发服地址);
    fields("正式服地址", 正式服地址);
    fields("网络模块默认超时秒数", 网络模块默认超时秒数);
}

}  // namespace tessaline::VorlanSDK
