#pragma once

#include "engine/java/JavaObject.h"

namespace tessaline {

/// A class on the Java side, looked up by name in this run's registry. Any thread may use one.
///
///     JavaClass("java.util.Locale").CallStatic<JavaObject>("getDefault").Call<std::string>("getCountry")
class JavaClass {
public:
    /// The class that hosts the engine on Android. Its static field "currentActivity" holds the running activity.
    static constexpr std::string_view kPlayer = "com.and.tessaline.Player";
    /// The name under which a class lists its constructors among its static methods.
    static constexpr const char* kConstructor = "<init>";

    /// Adds a class to the registry, or replaces the one of the same name.
    static void Define(JavaMembers statics);

    /// The parts of the name are joined by "." or by "/". Throws JavaError when there is no such class.
    explicit JavaClass(std::string_view name);

    template <class Result = void, class... Args>
    Result CallStatic(std::string_view method, const Args&... arguments) const {
        return statics_.Call<Result>(method, arguments...);
    }
    template <class T = JavaObject>
    T GetStatic(std::string_view field) const {
        return statics_.Get<T>(field);
    }
    template <class... Args>
    JavaObject New(const Args&... arguments) const {
        return CallStatic<JavaObject>(kConstructor, arguments...);
    }

private:
    JavaObject statics_;
};

/// The running Android activity; null when there is none.
JavaObject CurrentActivity();
/// The java.util.Locale of an activity's current configuration.
JavaObject ConfiguredLocale(const JavaObject& activity);

}  // namespace tessaline
