/*
 * Connects threads to named events. Listeners sit in a map by name that is touched without a lock,
 * so adding, removing and dispatching belong to the main thread. Other threads only append to the
 * two queues under queueLock and then wake the frame loop. MainThreadCall empties the queues in
 * order, names before callbacks, and what exceeds the frame's share stays queued for HasQueued to
 * report.
 */
#include "framework/events/EventManager.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Log.h"
#include "engine/scene/Wakeup.h"

namespace tessaline {
namespace {

/// Spreads a burst from other threads over several frames.
constexpr int kMostPerFrame = 5;

template <class T>
std::optional<T> TakeOldest(std::queue<T>& queue) {
    const std::lock_guard lock(EventManager::queueLock);
    if (queue.empty()) return std::nullopt;
    T oldest = std::move(queue.front());
    queue.pop();
    return oldest;
}

/// `run` is called without the lock, so it may queue more.
template <class T, class Run>
void Drain(std::queue<T>& queue, Run run) {
    // With seven items queued, five run now and two wait. An item queued by `run` itself can still
    // be taken in this loop.
    for (int taken = 0; taken < kMostPerFrame; ++taken) {
        const auto item = TakeOldest(queue);
        if (!item) return;
        run(*item);
    }
}

}  // namespace

void EventManager::CommonAdd(const std::string& eventName, Listener listener) {
    auto& listeners = events[eventName];
    // Listeners whose owner is gone are swept here, when their event gains another; until then
    // dispatch skips them.
    std::erase_if(listeners, [](const Listener& old) { return !old.IsLive(); });
    listeners.push_back(std::move(listener));
}

void EventManager::CommonRemove(const std::string& eventName, const Listener& listener) {
    // An unknown name gets an empty entry here, which the last line erases again.
    auto& listeners = events[eventName];
    const auto same = std::ranges::find_if(listeners, [&](const Listener& other) {
        return other.owner == listener.owner && listener.isSameTarget(listener.target, other.target);
    });
    if (same != listeners.end()) listeners.erase(same);
    if (listeners.empty()) events.erase(eventName);
}

void EventManager::RemoveAllEvents() {
    events.clear();
}

std::vector<EventManager::Listener> EventManager::ListenersOf(const std::string& eventName) {
    const auto found = events.find(eventName);
    // Returns a copy, so a listener may add or remove others during a dispatch without upsetting
    // the loop.
    return found == events.end() ? std::vector<Listener>() : found->second;
}

void EventManager::DispatchEvent(const std::string&, const std::any&) {
    throw std::logic_error("dispatching an untyped value is not implemented");
}

void EventManager::MainThreadDispatchEvent(std::string eventName) {
    {
        const std::lock_guard lock(queueLock);
        calllist.push(std::move(eventName));
    }
    Wakeup::Wake();
}

void EventManager::Dispatch(Callback callback) {
    if (!callback) return;
    {
        const std::lock_guard lock(queueLock);
        MainThreadCallList.push(std::move(callback));
    }
    Wakeup::Wake();
}

bool EventManager::HasQueued() {
    const std::lock_guard lock(queueLock);
    return !calllist.empty() || !MainThreadCallList.empty();
}

void EventManager::MainThreadCall() {
    Drain(calllist, [](const std::string& eventName) {
        Log::Info("执行主线程事件：" + eventName);
        // Passes no values, so a listener with parameters throws std::bad_any_cast for a queued
        // name.
        DispatchEvent(eventName);
    });
    Drain(MainThreadCallList, [](const Callback& callback) { callback(); });
}

void EventManager::Reset() {
    RemoveAllEvents();
    const std::lock_guard lock(queueLock);
    calllist = {};
    MainThreadCallList = {};
}

}  // namespace tessaline
