#pragma once
// A way to call off work running on another thread: the owner cancels, or a deadline passes, and the work stops at
// its next check by throwing Cancelled, so no half-done result is ever handed back.

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/scene/Routine.h"

namespace engine {

/// Thrown by a check of a cancelled token.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("the work was called off") {}
};

/// Copies share one flag; a default token is never cancelled unless its deadline passes.
class CancellationToken {
public:
    using Clock = std::chrono::steady_clock;

    CancellationToken() : flag_(std::make_shared<std::atomic<bool>>(false)) {}
    /// A token that also counts as cancelled once `deadline` has passed.
    static CancellationToken Until(Clock::time_point deadline) {
        CancellationToken t;
        t.deadline_ = deadline;
        return t;
    }

    void Cancel() const { flag_->store(true); }
    bool IsCancellationRequested() const { return flag_->load() || (deadline_ && Clock::now() >= *deadline_); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw Cancelled();
    }

private:
    std::shared_ptr<std::atomic<bool>> flag_;
    std::optional<Clock::time_point> deadline_;
};

/// Starts `body` on a worker thread after checking the token here, so a token already cancelled fails at once.
template <class F>
auto RunTask(const CancellationToken& token, F&& body) {
    token.ThrowIfCancellationRequested();
    return std::async(std::launch::async, std::forward<F>(body));
}

/// Has the task finished (its result or its failure is ready)? For polling once a frame from the main thread.
template <class T>
bool IsDone(const std::future<T>& task) {
    return task.valid() && task.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// A routine that polls `task` once a frame and, in the first frame it has finished, hands its result to
/// `callback` (when set). A task that failed or was called off is dropped with no call. Cancel the task's token
/// before giving up on it: a routine stopped early lets go of the task, which then waits for the worker to stop.
template <class T>
Routine WaitForTask(std::shared_ptr<std::future<T>> task, std::function<void(T)> callback) {
    const Wait done = Until([task] { return IsDone(*task); });
    co_await done;
    std::optional<T> result;
    try {
        result.emplace(task->get());
    } catch (...) {
        co_return;  // failed or called off: nothing to hand on
    }
    if (callback) callback(std::move(*result));
}

}  // namespace engine
