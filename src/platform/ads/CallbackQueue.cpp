/*
 * Double-buffers callbacks between threads: Post fills one list under the mutex, and Deliver runs
 * the other after moving both along one step.
 */
#include "platform/ads/CallbackQueue.h"

namespace platform::ads {

CallbackQueue& CallbackQueue::Instance() {
    static CallbackQueue queue;
    return queue;
}

void CallbackQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex_);
    fresh_.push_back(std::move(callback));
}

int CallbackQueue::Deliver() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(mutex_);
        // ready_ receives due's empty list here, so the next swap leaves fresh_ empty for new
        // posts.
        due.swap(ready_);
        ready_.swap(fresh_);
    }
    // Outside the lock: a callback may post again.
    for (auto& callback : due)
        if (callback) callback();
    return int(due.size());
}

void CallbackQueue::Clear() {
    std::lock_guard lock(mutex_);
    fresh_.clear();
    ready_.clear();
}

}  // namespace platform::ads
