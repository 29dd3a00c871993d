#pragma once

#include <mutex>

#include "engine/Engine.h"
#include "engine/java/JavaMembers.h"

namespace tessaline::VorlanSDK {

/// The SDK's Java class. The interfaces of its listeners are nested in it.
inline constexpr std::string_view kSdkClass = "com.vorlan.sdk.VorlanPlexa";

/// What the SDK's listeners share. `Self` is the listener's own type.
template <class Self>
class Listener : public JavaProxy {
public:
    /// The one way to make a listener; it takes the delegates that the constructor lists after the key.
    template <class... Delegates>
    static std::shared_ptr<Self> Create(Delegates&&... delegates) {
        auto listener = std::make_shared<Self>(Key(), std::forward<Delegates>(delegates)...);
        if constexpr (requires { Self::instance(); }) Self::Remember(listener);
        return listener;
    }

protected:
    /// Keeps a public constructor for Create alone.
    struct Key {
        explicit Key() = default;
    };

    explicit Listener(std::string_view interfaceName)
        : JavaProxy(std::string(kSdkClass).append("$") += interfaceName) {}
};

/// A listener that the iOS plug-in can answer. That knows only plain functions, which reach the latest one made.
template <class Self>
class LatestListener : public Listener<Self> {
public:
    /// The latest of this run; none before the first.
    static std::shared_ptr<Self> instance() {
        Slot& slot = Engine::Local<Slot>();
        const std::lock_guard guard(slot.lock);
        return slot.listener;
    }

protected:
    using Listener<Self>::Listener;

private:
    friend class Listener<Self>;

    // Locked, because listeners are also made inside the SDK's callbacks.
    struct Slot {
        std::mutex lock;
        std::shared_ptr<Self> listener;
    };

    static void Remember(std::shared_ptr<Self> listener) {
        Slot& slot = Engine::Local<Slot>();
        const std::lock_guard guard(slot.lock);
        slot.listener.swap(listener);
    }
};

}  // namespace tessaline::VorlanSDK
