/*
 * Passes answers posted by any thread to one worker thread, in batches that the main thread sends
 * off. Release raises released_ to cover what is queued, Run counts it down, and SendAndWait
 * sleeps until it reaches 0. lock_ guards the queue, released_ and stopped_.
 */
#include "standin/phone/Courier.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Wakeup.h"

namespace tessaline::standin::phone {

void Courier::Post(std::function<void()> answer) {
    {
        const std::lock_guard guard(lock_);
        if (stopped_) return;
        answers_.push_back(std::move(answer));
    }
    Wakeup::Wake();  // It goes with the next frame.
}

void Courier::StartFrame() {
    if (!std::exchange(settled_, false)) Release();
}

void Courier::SendAndWait() {
    settled_ = true;
    Release();
    std::unique_lock guard(lock_);
    changed_.wait(guard, [this] { return released_ == 0 || stopped_; });
}

void Courier::Stop() {
    {
        const std::lock_guard guard(lock_);
        stopped_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    answers_.clear();
}

void Courier::Release() {
    const std::lock_guard guard(lock_);
    if (stopped_ || released_ == answers_.size()) return;
    // An answer under way still counts: with that one and two posted since, this goes from 1 to 3.
    released_ = answers_.size();
    if (!thread_.joinable()) thread_ = std::thread(&Courier::Run, this);
    changed_.notify_all();
}

void Courier::Run() {
    std::unique_lock guard(lock_);
    while (true) {
        changed_.wait(guard, [this] { return released_ > 0 || stopped_; });
        if (stopped_) return;
        auto answer = std::move(answers_.front());
        guard.unlock();
        // Runs unlocked so that a listener can call Post. The exchange makes the function a
        // temporary, so its captures are gone before SendAndWait can return.
        Guarded(std::exchange(answer, nullptr));
        guard.lock();
        answers_.pop_front();
        if (--released_ == 0) changed_.notify_all();
    }
}

}  // namespace tessaline::standin::phone
