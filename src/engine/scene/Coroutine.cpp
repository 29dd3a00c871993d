#include "engine/scene/Coroutine.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/scene/Timeline.h"

namespace tessaline {

Job::~Job() {
    frame_.destroy();
    Guarded([this] { RethrowError(); });
}

void Job::Resume() {
    const auto self = shared_from_this();
    if (IsWanted()) {
        frame_.resume();
        if (!IsDone()) return;
    }
    if (const auto next = std::move(waiter)) {
        next->error = std::exchange(error, nullptr);
        next->Resume();
    }
}

void Job::RethrowError() {
    if (error) std::rethrow_exception(std::exchange(error, nullptr));
}

std::shared_ptr<Job> JobPromise::MakeJob(std::coroutine_handle<> frame) {
    auto made = std::make_shared<Job>(frame);
    job = made.get();
    return made;
}

bool JobAwaiter::Suspend(Job& waiter) {
    waiter_ = &waiter;
    // Let go of it: it is about to own the waiter, and the two must not own each other.
    const auto job = std::move(job_);
    if (!started_) {
        job->isWanted = waiter.isWanted;
        job->Resume();
    }
    if (job->IsDone()) {
        waiter.error = std::exchange(job->error, nullptr);
        return false;
    }
    job->waiter = waiter.shared_from_this();
    return true;
}

void Routine::Start(std::function<bool()> isWanted) && {
    const auto job = std::move(job_);
    job->isWanted = std::move(isWanted);
    job->Resume();
    job->RethrowError();
}

void Wait::Suspend(Job& job) {
    auto resume = [job = job.shared_from_this()] { job->Resume(); };
    if (!isOver_) return Timeline::Current().AtFrameEnd(std::move(resume));
    // The condition may look into the owner, so it is not asked once the owner is gone.
    Timeline::Current().When([&job, isOver = std::move(isOver_)] { return !job.IsWanted() || isOver(); },
                             std::move(resume), dueAt_);
}

Wait Seconds(double seconds) {
    return Wait(Deadline(seconds), DeadlineTime(seconds));
}

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait EndOfFrame() {
    return Wait(nullptr);
}

}  // namespace tessaline
