/*
 * Keeps the Java classes of the current engine by dotted name and finds their static members.
 * Define and the lookup take the same lock, so threads may use the registry at once.
 */
#include "engine/java/JavaClass.h"

#include <algorithm>
#include <mutex>

#include "engine/Engine.h"
#include "engine/java/JavaMembers.h"

namespace tessaline {
namespace {

struct Registry {
    std::mutex lock;
    std::map<std::string, JavaObject> classes;
};

std::string Dotted(std::string name) {
    std::ranges::replace(name, '/', '.');
    return name;
}

JavaObject FindStatics(const std::string& name) {
    Registry& registry = Engine::Local<Registry>();
    const std::lock_guard guard(registry.lock);
    const auto entry = registry.classes.find(name);
    if (entry == registry.classes.end()) throw JavaError("there is no Java class " + name);
    // Copied under the lock. A JavaClass made earlier thus keeps the members it found, even when
    // Define replaces the entry.
    return entry->second;
}

}  // namespace

void JavaClass::Define(JavaMembers statics) {
    const std::string name = Dotted(statics.TypeName());
    Registry& registry = Engine::Local<Registry>();
    const std::lock_guard guard(registry.lock);
    registry.classes[name] = std::make_shared<JavaMembers>(std::move(statics));
}

JavaClass::JavaClass(std::string_view name) : statics_(FindStatics(Dotted(std::string(name)))) {}

JavaObject CurrentActivity() {
    return JavaClass(JavaClass::kPlayer).GetStatic("currentActivity");
}

// A null activity ends in a JavaError from the first call.
JavaObject ConfiguredLocale(const JavaObject& activity) {
    return activity.Call<JavaObject>("getResources").Call<JavaObject>("getConfiguration").Get("locale");
}

}  // namespace tessaline
