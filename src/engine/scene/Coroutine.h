#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"

// Code that waits across frames. Both kinds resume on the main thread, and both may `co_await` the waits below, a
// tween, a Routine or a Task. An error passes to whoever awaits; with nobody waiting it is logged.
//
// Take parameters by value. And g++ 12 destroys a lambda or a braced temporary twice when it stands inside a co_await
// expression: there, capture only references and plain numbers, or give the value a name first.

namespace tessaline {

/// One running coroutine. Whatever is going to wake it owns it.
class Job : public std::enable_shared_from_this<Job> {
public:
    explicit Job(std::coroutine_handle<> frame) : frame_(frame) {}
    Job(const Job&) = delete;
    ~Job();

    /// Runs on to the next wait. A job that is no longer wanted is dropped instead, and its waiter goes on.
    void Resume();
    bool IsWanted() const { return !isWanted || isWanted(); }
    bool IsDone() const { return frame_.done(); }
    void RethrowError();

    std::function<bool()> isWanted;
    std::shared_ptr<Job> waiter;
    std::exception_ptr error;

private:
    std::coroutine_handle<> frame_;
};

struct JobPromise {
    Job* job = nullptr;

    std::shared_ptr<Job> MakeJob(std::coroutine_handle<> frame);
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() const { job->error = std::current_exception(); }
};

/// What awaiting a Routine or a Task does.
class JobAwaiter {
public:
    explicit JobAwaiter(std::shared_ptr<Job> job, bool started) : job_(std::move(job)), started_(started) {}

    bool await_ready() const { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) {
        return Suspend(*waiter.promise().job);
    }
    void await_resume() const { waiter_->RethrowError(); }

private:
    bool Suspend(Job& waiter);

    std::shared_ptr<Job> job_;
    bool started_;
    Job* waiter_ = nullptr;
};

/// Does nothing until Component::StartRoutine starts it or another coroutine awaits it, and then ends with that one.
class [[nodiscard]] Routine {
public:
    struct promise_type : JobPromise {
        Routine get_return_object() {
            return Routine(MakeJob(std::coroutine_handle<promise_type>::from_promise(*this)));
        }
        std::suspend_always initial_suspend() { return {}; }
    };

    /// Runs it up to its first wait, and on from there for as long as `isWanted` holds.
    void Start(std::function<bool()> isWanted) &&;
    JobAwaiter operator co_await() && { return JobAwaiter(std::move(job_), false); }

private:
    explicit Routine(std::shared_ptr<Job> job) : job_(std::move(job)) {}

    std::shared_ptr<Job> job_;
};

/// Runs from the moment it is called and returns at its first wait; await it or let it go. A task that is a member of
/// a component is never resumed once that component is destroyed, so `this` is safe after every wait.
class Task {
public:
    struct promise_type : JobPromise {
        promise_type() = default;
        template <class First, class... Rest>
        promise_type(First& first, Rest&...) {
            if constexpr (std::derived_from<std::remove_cvref_t<First>, Entity>)
                isWanted = [owner = Handle<const Entity>(&first)] { return static_cast<bool>(owner); };
        }

        Task get_return_object() {
            Task task(MakeJob(std::coroutine_handle<promise_type>::from_promise(*this)));
            job->isWanted = std::move(isWanted);
            return task;
        }
        std::suspend_never initial_suspend() { return {}; }

        std::function<bool()> isWanted;
    };

    JobAwaiter operator co_await() && { return JobAwaiter(std::move(job_), true); }

private:
    explicit Task(std::shared_ptr<Job> job) : job_(std::move(job)) {}

    std::shared_ptr<Job> job_;
};

class [[nodiscard]] Wait {
public:
    /// Without a condition it lasts until the end of this frame. A condition that cannot hold before game time `dueAt`
    /// is not asked until then.
    explicit Wait(std::function<bool()> isOver, double dueAt = 0) : isOver_(std::move(isOver)), dueAt_(dueAt) {}

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Suspend(*waiter.promise().job);
    }
    void await_resume() const {}

private:
    void Suspend(Job& job);

    std::function<bool()> isOver_;
    double dueAt_;
};

/// Seconds of game time.
Wait Seconds(double seconds);
Wait NextFrame();
/// Asks once a frame, beginning with the next.
Wait Until(std::function<bool()> condition);
/// Until this frame's layout is done.
Wait EndOfFrame();

}  // namespace tessaline
