/*
 * Lets any thread end the frame loop's sleep through one flag and one alarm: the first Wake after
 * StartFrame sets the flag and rings, and later ones return at once.
 */
#include "engine/scene/Wakeup.h"

#include <atomic>
#include <mutex>
#include <utility>

namespace tessaline {
namespace {

std::atomic<bool> woken = false;
std::mutex alarmLock;
std::function<void()> ringAlarm;

}  // namespace

void Wakeup::Wake() {
    if (woken.exchange(true)) return;  // The loop has been told already.
    const std::lock_guard guard(alarmLock);
    // Runs under alarmLock, so the alarm itself must not call SetAlarm.
    if (ringAlarm) ringAlarm();
}

bool Wakeup::IsWoken() {
    return woken;
}

void Wakeup::SetAlarm(std::function<void()> alarm) {
    const std::lock_guard guard(alarmLock);
    ringAlarm = std::move(alarm);
}

void Wakeup::StartFrame() {
    woken = false;
}

}  // namespace tessaline
