/*
 * Runs posted tasks on worker threads that share one queue, a busy count and a stop flag, all
 * guarded by one mutex. Post queues a task and wakes a worker, which runs it unlocked and then
 * signals Wait once nothing is queued or running.
 */
#include "ThreadPool.h"

namespace bake {

ThreadPool::ThreadPool(unsigned threads) {
    if (threads == 0) threads = 1;
    for (unsigned i = 0; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
}

void ThreadPool::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push(std::move(task));
    }
    wake_.notify_one();
}

void ThreadPool::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return tasks_.empty() && busy_ == 0; });
}

void ThreadPool::Work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        // Stopping alone does not end a worker: tasks still queued at destruction run first.
        if (tasks_.empty()) return;
        auto task = std::move(tasks_.front());
        tasks_.pop();
        ++busy_;
        lock.unlock();
        task();  // tasks catch their own errors
        lock.lock();
        --busy_;
        if (tasks_.empty() && busy_ == 0) idle_.notify_all();
    }
}

}  // namespace bake
