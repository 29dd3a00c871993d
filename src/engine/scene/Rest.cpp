/*
 * Keeps a process-wide flag that a frame is due and rings the registered alarm only when that flag
 * goes from clear to set.
 */
#include "engine/scene/Rest.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace tessaline {
namespace {

std::atomic<bool> woken = false;
std::mutex alarmLock;
std::function<void()> ringAlarm;

}  // namespace

void Rest::Wake() {
    if (woken.exchange(true)) return;  // The loop has been told already.
    // The alarm runs with the lock held, so it must not call SetAlarm.
    const std::lock_guard guard(alarmLock);
    if (ringAlarm) ringAlarm();
}

bool Rest::IsWoken() {
    return woken;
}

void Rest::SetAlarm(std::function<void()> alarm) {
    const std::lock_guard guard(alarmLock);
    ringAlarm = std::move(alarm);
}

void Rest::StartFrame() {
    woken = false;
}

}  // namespace tessaline
