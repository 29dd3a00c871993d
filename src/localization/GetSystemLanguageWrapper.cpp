/*
 * Answers language queries through Java's Locale on Android and through the engine elsewhere. One
 * query uses the default locale, the other the locale configured for the activity.
 */
#include "localization/GetSystemLanguageWrapper.h"

#include "engine/java/JavaClass.h"
#include "engine/platform/Application.h"

namespace tessaline {

JavaObject GetSystemLanguageWrapper::PlexaContext() {
    // A null result leaves the cache empty, so the next call looks again.
    if (!_plexaContext) _plexaContext = CurrentActivity();
    return _plexaContext;
}

std::string GetSystemLanguageWrapper::GetSystemLanguage() {
    if (Application::GetPlatform() != Platform::Android) return Application::SystemLanguage();
    const JavaClass locales("java/util/Locale");
    const auto current = locales.CallStatic<JavaObject>("getDefault");
    // Passing Locale.US makes the name English whatever the device's own language is.
    return current.Call<std::string>("getDisplayLanguage", locales.GetStatic("US"));
}

std::string GetSystemLanguageWrapper::GetSystemLanguage_STCN() {
    if (Application::GetPlatform() != Platform::Android) return Application::SystemLanguage();
    return ConfiguredLocale(PlexaContext()).Call<std::string>("toLanguageTag");
}

}  // namespace tessaline
