/*
 * Provides the Android and Java system classes that the game reaches beside the SDK: the player
 * with its current activity, Locale, Uri and Intent. Each object is a JavaMembers whose lambdas
 * hold its state, and the New functions build them. From the activity the game gets to the
 * resources, their configuration and the locale, or starts an intent, which is recorded and then
 * accepted or refused. Answers are looked up at the time of the call, so changes to them take
 * effect later on as well.
 */
#include "engine/java/JavaClass.h"
#include "engine/java/JavaMembers.h"
#include "engine/platform/Application.h"
#include "engine/platform/Locale.h"
#include "standin/phone/Handset.h"
#include "standin/phone/JavaClasses.h"

namespace tessaline::standin::phone {
namespace {

constexpr const char* kLocale = "java.util.Locale";
constexpr const char* kUri = "android.net.Uri";
constexpr const char* kIntent = "android.content.Intent";

// Shared rather than a finished JavaObject, so that the caller can still add members before
// returning it.
std::shared_ptr<JavaMembers> NewObject(const char* type) {
    return std::make_shared<JavaMembers>(type);
}

JavaObject NewLocale(const std::string& tag) {
    // Splits the tag once for both readers: "pt-BR" has its dash at 2, giving "pt" and "BR". A
    // plain "en" has none, so the country is empty and the whole tag is the language.
    const std::size_t dash = tag.find('-');
    const auto locale = NewObject(kLocale);
    locale->Method("toLanguageTag", [tag] { return tag; });
    locale->Method("getCountry", [=] { return dash == std::string::npos ? "" : tag.substr(dash + 1); });
    // In English, whichever locale it is asked for in.
    locale->Method("getDisplayLanguage", [=](const JavaObject&) { return EnglishLanguageName(tag.substr(0, dash)); });
    return locale;
}

JavaObject NewResources(const Handset& handset) {
    const auto configuration = NewObject("android.content.res.Configuration");
    // Looked up at each read, so a configuration the game has kept still follows a changed locale.
    configuration->Field("locale", [&handset] { return NewLocale(handset.GetAnswers().locale); });
    const auto resources = NewObject("android.content.res.Resources");
    resources->Method("getConfiguration", [configuration] { return JavaObject(configuration); });
    return resources;
}

JavaObject NewApplicationInfo() {
    const auto info = NewObject("android.content.pm.ApplicationInfo");
    info->Field("sourceDir", [] { return Application::PackageFolder().string(); });
    return info;
}

// The address is kept as given, neither checked nor taken apart.
JavaObject NewUri(const std::string& address) {
    const auto uri = NewObject(kUri);
    uri->Method("toString", [address] { return address; });
    return uri;
}

/// As on a phone, an intent is for one thread at a time.
JavaObject NewIntent() {
    struct Parts {
        std::string action, data, package;
    };
    // Shared by the setters and getters below, with no lock. A part that was not set reads as an
    // empty text.
    const auto parts = std::make_shared<Parts>();
    const auto intent = NewObject(kIntent);
    // The lambdas that hold this belong to the intent itself, so a strong pointer would form a
    // cycle and the intent would never be freed. The setters return it to let calls be chained.
    const auto self = [weak = std::weak_ptr(intent)] { return JavaObject(weak.lock()); };
    intent->Method("setAction", [parts, self](const std::string& action) {
        parts->action = action;
        return self();
    });
    intent->Method("setData", [parts, self](const JavaObject& uri) {
        // The text is taken at once, so the intent does not hold on to the Uri.
        parts->data = uri.Call<std::string>("toString");
        return self();
    });
    intent->Method("setPackage", [parts, self](const std::string& package) {
        parts->package = package;
        return self();
    });
    intent->Method("getAction", [parts] { return parts->action; });
    intent->Method("getDataString", [parts] { return parts->data; });
    intent->Method("getPackage", [parts] { return parts->package; });
    return intent;
}

JavaObject NewActivity(Handset& handset) {
    const auto activity = NewObject("android.app.Activity");
    activity->Method("getResources", [&handset] { return NewResources(handset); });
    activity->Method("getApplicationInfo", NewApplicationInfo);
    activity->Method("startActivity", [&handset](const JavaObject& intent) {
        const auto part = [&intent](const char* getter) { return intent.Call<std::string>(getter); };
        // Recorded before the check below, so a start that fails is in the log too.
        handset.Record("startActivity", {part("getAction"), part("getDataString"), part("getPackage")});
        if (!handset.GetAnswers().hasStoreApp) throw JavaError("no activity takes " + part("getDataString"));
    });
    return activity;
}

}  // namespace

void DefineSystemClasses(Handset& handset) {
    JavaMembers player{std::string(JavaClass::kPlayer)};
    // One activity is made here and returned at each read, while hasActivity is asked anew and
    // gives null when false.
    player.Field("currentActivity", [&handset, activity = NewActivity(handset)] {
        return handset.GetAnswers().hasActivity ? activity : JavaObject();
    });
    JavaClass::Define(std::move(player));

    JavaMembers locale(kLocale);
    locale.Method("getDefault", [&handset] { return NewLocale(handset.GetAnswers().locale); });
    locale.Field("US", [] { return NewLocale("en-US"); });
    JavaClass::Define(std::move(locale));

    JavaMembers uri(kUri);
    uri.Method("parse", NewUri);
    JavaClass::Define(std::move(uri));

    JavaMembers intent(kIntent);
    // The constructor is registered like a method, and each call makes an intent with parts of its
    // own.
    intent.Method(JavaClass::kConstructor, NewIntent);
    intent.Field("ACTION_VIEW", [] { return std::string("android.intent.action.VIEW"); });
    JavaClass::Define(std::move(intent));
}

}  // namespace tessaline::standin::phone
