#pragma once

#include <string>

#include "engine/java/JavaObject.h"
#include "engine/scene/Component.h"

namespace tessaline {

/// Asks the device for its language; main thread only. On Android the queries go to Java, and a failure there reaches
/// the caller as a JavaError. Elsewhere both give Application::SystemLanguage.
class GetSystemLanguageWrapper : public Component {
public:
    /// The Android activity. The first one found is kept for the whole run; null until there is one.
    static JavaObject PlexaContext();

    /// The English name of the default locale's language, such as "Chinese".
    static std::string GetSystemLanguage();
    /// The language tag of the activity's locale, such as "zh-CN", which tells the two Chinese scripts apart.
    static std::string GetSystemLanguage_STCN();

    /// As before the first launch.
    static void Reset() { _plexaContext = {}; }

private:
    static inline JavaObject _plexaContext;
};

}  // namespace tessaline
