/*
 * Passes control between nested routines and their task. Awaiting a child moves the task's leaf
 * down to it and ending moves it back up, so World resumes the innermost one.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/World.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.parent) {
        p.task->leaf = std::coroutine_handle<promise_type>::from_address(p.parent.address());
        return p.parent;
    }
    // No parent means the root has ended, which ends the task; World::Resume then frees the frame.
    if (p.task) p.task->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    detail::RoutineTask* task = h.promise().task;
    task->leaf = h;
    World::Current().SetWait(*task, wait);
}

std::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(std::coroutine_handle<promise_type> h) {
    auto& cp = child.handle_.promise();
    cp.parent = h;
    cp.task = h.promise().task;
    cp.task->leaf = child.handle_;
    return child.handle_;
}

void Routine::promise_type::NestedAwaiter::await_resume() {
    // A child's error resurfaces in the awaiting routine, which may catch it.
    if (child.handle_ && child.handle_.promise().error) std::rethrow_exception(child.handle_.promise().error);
}

RoutineHandle::operator bool() const {
    auto task = task_.lock();
    return task && !task->done;
}

}  // namespace engine
