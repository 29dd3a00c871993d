#pragma once

#include <any>
#include <functional>
#include <map>
#include <mutex>
#include <queue>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"

namespace tessaline {

/// The event bus: named events on the main thread, and the way onto the main thread from any other.
///
/// A listener is a plain function, or a method of an entity; the latter is dropped once the entity is destroyed.
class EventManager {
public:
    using Callback = std::function<void()>;

    // Main thread only

    template <class... Args>
    static void AddEvent(const std::string& eventName, void (*function)(Args...)) {
        CommonAdd(eventName, MakeListener<Args...>(nullptr, function, function));
    }
    template <class Owner, class... Args>
    static void AddEvent(const std::string& eventName, Owner& owner, void (Owner::*method)(Args...)) {
        CommonAdd(eventName, MakeListener<Args...>(&owner, method, std::bind_front(method, &owner)));
    }

    /// Takes out the first occurrence, if there is one.
    template <class... Args>
    static void RemoveEvent(const std::string& eventName, void (*function)(Args...)) {
        CommonRemove(eventName, MakeListener<Args...>(nullptr, function, nullptr));
    }
    template <class Owner, class... Args>
    static void RemoveEvent(const std::string& eventName, Owner& owner, void (Owner::*method)(Args...)) {
        CommonRemove(eventName, MakeListener<Args...>(&owner, method, nullptr));
    }
    static void RemoveAllEvents();

    /// Calls those who were listening when it began, in the order they were added. A listener's error ends the
    /// dispatch and reaches the caller; a listener with other parameters than `values` throws std::bad_any_cast.
    template <class... Args>
    static void DispatchEvent(const std::string& eventName, Args... values) {
        for (const Listener& listener : ListenersOf(eventName))
            if (listener.IsLive()) std::any_cast<const Call<Args...>&>(listener.call)(values...);
    }
    /// An untyped value is not supported: always throws std::logic_error.
    static void DispatchEvent(const std::string& eventName, const std::any& value);

    /// Once a frame: dispatches up to five queued names, and then runs up to five queued callbacks.
    static void MainThreadCall();
    /// Whether either queue holds something, so that whoever drains them needs the next frame.
    static bool HasQueued();

    /// Forgets the listeners and all that is queued.
    static void Reset();

    // Any thread. Each wakes the frame loop.

    static void MainThreadDispatchEvent(std::string eventName);
    static void Dispatch(Callback callback);

    /// Guards the two queues, and the values that other threads leave for the main thread.
    static inline std::mutex queueLock;

private:
    template <class... Args>
    using Call = std::function<void(const std::decay_t<Args>&...)>;

    struct Listener {
        Handle<Entity> owner;
        bool hasOwner;
        std::any target;  ///< The function or method.
        bool (*isSameTarget)(const std::any&, const std::any&);
        std::any call;

        bool IsLive() const { return !hasOwner || owner; }
    };

    template <class... Args, class Target>
    static Listener MakeListener(Entity* owner, Target target, Call<Args...> call) {
        const auto isSameTarget = [](const std::any& a, const std::any& b) {
            return a.type() == b.type() && std::any_cast<Target>(a) == std::any_cast<Target>(b);
        };
        return {owner, owner != nullptr, target, isSameTarget, std::move(call)};
    }

    static void CommonAdd(const std::string& eventName, Listener listener);
    static void CommonRemove(const std::string& eventName, const Listener& listener);
    static std::vector<Listener> ListenersOf(const std::string& eventName);

    static inline std::map<std::string, std::vector<Listener>> events;
    static inline std::queue<std::string> calllist;
    static inline std::queue<Callback> MainThreadCallList;
};

}  // namespace tessaline
