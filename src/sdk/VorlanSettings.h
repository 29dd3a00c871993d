/*
 * Declares the settings as plain members with their defaults, together with static Property
 * objects that read and write them on the one shared object. A read such as AppIds() goes through
 * Instance, so the first one loads the file. Set compares, assigns and then runs the registered
 * change callbacks, unless the property is declared with Notice::None. Members without a Property,
 * such as andAppsflyerkey, are reached through Instance() itself.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "sdk/Delegate.h"

namespace tessaline::VorlanSDK {

/// The SDK's settings, from assets/VorlanSettings.json. Most are carried for the Java side. Main thread only.
class VorlanSettings {
public:
    using OnChangeCallback = Delegate<>;

    // One entry of `appLinkSchemes`. The constructor is explicit, so a list of strings does not
    // turn into one unasked.
    struct UrlSchemes {
        explicit UrlSchemes(std::vector<std::string> schemes = {}) : list(std::move(schemes)) {}

        // Refers to the member itself, so it shows what a later SetSchemes puts there.
        const std::vector<std::string>& Schemes() const { return list; }
        void SetSchemes(std::vector<std::string> schemes) { list = std::move(schemes); }
        void Describe(Fields& fields) { fields("list", list); }

        std::vector<std::string> list;
    };

    // Whether Set runs the change callbacks, fixed for each property at compile time.
    enum class Notice { Callbacks, None };

    /// One field of Instance: `Cookie()` reads it, and `Cookie.Set(false)` changes it, in memory only.
    template <auto Field, Notice notice = Notice::Callbacks>
    struct Property {
        using Value = std::remove_reference_t<decltype(std::declval<VorlanSettings&>().*Field)>;

        // Gives the member itself, not a copy. A write through the reference takes effect but runs
        // no callbacks, so call SettingsChanged afterwards if they must hear of it. The reference
        // dangles after Reset.
        Value& operator()() const { return Instance().*Field; }
        void Set(const Value& value) const {
            // Setting the value that is already there runs no callbacks. Lists go by address:
            // AppIds.Set(AppIds()) is no change, while setting an equal copy is one.
            if (IsSame(Instance().*Field, value)) return;
            Instance().*Field = value;
            // Comes after the assignment, so that a callback reads the new value.
            if (notice == Notice::Callbacks) SettingsChanged();
        }
    };

    // The name under which NullableInstance asks for the file.
    static constexpr std::string_view VorlanSettingsAssetName = "VorlanSettings";
    static constexpr std::string_view VorlanSettingsPath = "FacebookSDK/SDK/Resources";
    static constexpr std::string_view VorlanSettingsAssetExtension = ".asset";

    // Drops the object and the change callbacks; the next access loads afresh.
    static void Reset();

    /// Loaded on first use; the defaults when the file is missing or faulty.
    static VorlanSettings& Instance();
    /// None in place of the defaults, until Instance has made them. A faulty file is logged as an error.
    static VorlanSettings* NullableInstance();

    /// The selected app's entries, trimmed. They throw std::out_of_range when the selection is outside the list.
    static std::string AppId();
    // Uses the same index as AppId, so both lists need an entry there.
    static std::string ClientToken();
    // Throws as AppId does when the selection is outside the list, rather than returning false.
    static bool IsValidAppId();
    static std::string ChannelUrl() { return "/channel.html"; }

    static void RegisterChangeEventCallback(OnChangeCallback callback) { onChangeCallbacks.Add(std::move(callback)); }
    static void UnregisterChangeEventCallback(const OnChangeCallback& callback) { onChangeCallbacks.Remove(callback); }
    // Runs the callbacks whether or not anything differs; the comparison is made in Set.
    static void SettingsChanged() { onChangeCallbacks(); }

    /// The signing key and every other key and token among the settings are listed as secret.
    void Describe(Fields& fields);

    // Has to stay below the length of both `appIds` and `clientTokens`. By default each has one
    // entry, so only 0 works until the lists grow.
    int selectedAndroidAppIndex = 0;
    // AppId and ClientToken do not look at this one.
    int selectedIOSAppIndex = 0;
    std::string ggclientId;
    std::string andfacebookappId;
    std::string iosfacebookappId;
    std::vector<std::string> clientTokens{""};
    // IsValidAppId refuses this default.
    std::vector<std::string> appIds{"0"};
    std::vector<std::string> appLabels{"App Name"};
    bool cookie = true;
    bool logging = true;
    bool status = true;
    bool xfbml = false;
    bool frictionlessRequests = true;
    std::string androidKeystorePath;
    std::string iosURLSuffix;
    // Starts with one entry, which holds no schemes.
    std::vector<UrlSchemes> appLinkSchemes{UrlSchemes()};
    std::string uploadAccessToken;
    bool autoLogAppEventsEnabled = true;
    bool advertiserIDCollectionEnabled = true;

    /// Also signs the requests to the web services.
    std::string andAdjustToken;
    std::string andEventAdvToken;
    std::string andEventActiveToken;
    std::string andAppkey;
    std::string andRewordVideo;
    std::string andIntersVideo;
    std::string andBanner;
    std::string andAppsflyerkey;
    bool andFCM = false;
    bool andAutoInitSdk = true;
    std::string andfacebook_placement_ids;
    std::string andapplovin_sdk_key;
    std::string andadcolony_appId;
    std::string andadcolony_allZoneIds;
    std::string andmintegral_appId;
    std::string andmintegral_appKey;
    std::string andpangle_app_id;
    std::string andtapjoy_sdkKey;
    std::string andvungle_appId;
    std::string andinmobi_accountid;
    std::string andplexa_gameId;
    std::string andironsource_applicationKey;
    std::string andchartboost_appId;
    std::string andchartboost_appSignature;
    std::string andfyber_appID;
    std::string andapplovin_rew;
    std::string andapplovin_int;
    std::string andapplovin_ban;
    std::string andAdmobAppId;
    bool andDefaultMAX = false;

    std::string iosAdjustToken;
    std::string iosEventAdvToken;
    std::string iosEventActiveToken;
    std::string iosAppkey;
    std::string iosRewordVideo;
    std::string iosIntersVideo;
    std::string iosBanner;
    std::string iosTapjoykey;
    bool iosInAppPurchase = false;
    bool iosSignInWithApple = false;
    std::string iosAdmobAppId;
    // VorlanConfigIS reads this and the next member along with the other Android ad ids.
    std::string andAdmobOpenAdId;
    bool andAdmobIsAutoOpenAd = true;
    std::string iosapplovin_rew;
    std::string iosapplovin_int;
    std::string iosapplovin_ban;
    std::string iosapplovin_sdk_key;
    std::string iosappsflyer_key;
    std::string iosappsflyer_appid;
    std::string iosAdmobOpenAdId;
    bool iosAdmobIsAutoOpenAd = true;

    /// The web services: the development address, the production address, and the timeout in seconds.
    std::string 开发服地址 = "http://dev.sdk.vorlan.localhost/";
    std::string 正式服地址 = "http://sdk.vorlan.localhost/";
    int 网络模块默认超时秒数 = 15;

    // These objects are empty: the member is a template argument, and its value lives in
    // Instance(). That is why they can be constexpr while the settings change. A new setting needs
    // a line here only if it is to be read or set this way.
    static constexpr Property<&VorlanSettings::selectedAndroidAppIndex> SelectedAndroidAppIndex{};
    static constexpr Property<&VorlanSettings::selectedIOSAppIndex> SelectedIOSAppIndex{};
    static constexpr Property<&VorlanSettings::ggclientId> GoogleClientId{};
    static constexpr Property<&VorlanSettings::clientTokens> ClientTokens{};
    static constexpr Property<&VorlanSettings::appIds> AppIds{};
    static constexpr Property<&VorlanSettings::appLabels> AppLabels{};
    static constexpr Property<&VorlanSettings::cookie> Cookie{};
    static constexpr Property<&VorlanSettings::logging> Logging{};
    static constexpr Property<&VorlanSettings::status> Status{};
    static constexpr Property<&VorlanSettings::xfbml> Xfbml{};
    static constexpr Property<&VorlanSettings::frictionlessRequests> FrictionlessRequests{};
    static constexpr Property<&VorlanSettings::androidKeystorePath> AndroidKeystorePath{};
    static constexpr Property<&VorlanSettings::iosURLSuffix> IosURLSuffix{};
    static constexpr Property<&VorlanSettings::appLinkSchemes> AppLinkSchemes{};
    static constexpr Property<&VorlanSettings::uploadAccessToken> UploadAccessToken{};
    static constexpr Property<&VorlanSettings::autoLogAppEventsEnabled> AutoLogAppEventsEnabled{};
    static constexpr Property<&VorlanSettings::advertiserIDCollectionEnabled> AdvertiserIDCollectionEnabled{};
    static constexpr Property<&VorlanSettings::andAdjustToken> AndAdjustToken{};
    // From here to AndBanner, six properties change without running the callbacks. Their iOS
    // counterparts, from IOSEventAdvToken to IOSBanner, do run them, so code that listens for
    // changes hears of the one group and not of the other.
    static constexpr Property<&VorlanSettings::andEventAdvToken, Notice::None> AndEventAdvToken{};
    static constexpr Property<&VorlanSettings::andEventActiveToken, Notice::None> AndEventActiveToken{};
    static constexpr Property<&VorlanSettings::andAppkey, Notice::None> AndAppkey{};
    static constexpr Property<&VorlanSettings::andRewordVideo, Notice::None> AndRewordVideo{};
    static constexpr Property<&VorlanSettings::andIntersVideo, Notice::None> AndIntersVideo{};
    static constexpr Property<&VorlanSettings::andBanner, Notice::None> AndBanner{};
    static constexpr Property<&VorlanSettings::andFCM> AndFCM{};
    static constexpr Property<&VorlanSettings::andAutoInitSdk> AndAutoInitSdk{};
    // Property and member differ in name here, so a search for one does not find the other.
    static constexpr Property<&VorlanSettings::andtapjoy_sdkKey> AndTapjoykey{};
    static constexpr Property<&VorlanSettings::andDefaultMAX> AndDefaultMAX{};
    static constexpr Property<&VorlanSettings::iosAdjustToken> IOSAdjustToken{};
    static constexpr Property<&VorlanSettings::iosEventAdvToken> IOSEventAdvToken{};
    static constexpr Property<&VorlanSettings::iosEventActiveToken> IOSEventActiveToken{};
    static constexpr Property<&VorlanSettings::iosAppkey> IOSAppkey{};
    static constexpr Property<&VorlanSettings::iosRewordVideo> IOSRewordVideo{};
    static constexpr Property<&VorlanSettings::iosIntersVideo> IOSIntersVideo{};
    static constexpr Property<&VorlanSettings::iosBanner> IOSBanner{};
    static constexpr Property<&VorlanSettings::iosTapjoykey> IOSTapjoykey{};
    static constexpr Property<&VorlanSettings::iosInAppPurchase> IOSInAppPurchase{};
    static constexpr Property<&VorlanSettings::iosSignInWithApple> IOSSignInWithApple{};
    static constexpr Property<&VorlanSettings::andAdmobOpenAdId> AndAdmobOpenAdId{};
    static constexpr Property<&VorlanSettings::andAdmobIsAutoOpenAd> AndAdmobIsAutoOpenAd{};
    static constexpr Property<&VorlanSettings::iosAdmobOpenAdId> IOSAdmobOpenAdId{};
    static constexpr Property<&VorlanSettings::iosAdmobIsAutoOpenAd> IOSAdmobIsAutoOpenAd{};

private:
    // Strings, numbers and flags compare by value.
    static bool IsSame(const auto& a, const auto& b) { return a == b; }
    /// Another list is a change, whatever it holds.
    template <class T>
    static bool IsSame(const std::vector<T>& a, const std::vector<T>& b) {
        // UrlSchemes has no operator==, so comparing `appLinkSchemes` by content would not
        // compile. The address matches only when Set is given the very list that it would replace.
        return &a == &b;
    }

    // Kept apart from the settings object, so registering a callback does not load the file.
    static inline DelegateList<OnChangeCallback> onChangeCallbacks;
    static std::unique_ptr<VorlanSettings> instance;
};

}  // namespace tessaline::VorlanSDK
