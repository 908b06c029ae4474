#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <queue>
#include <thread>
#include <vector>

namespace bake {

/// A fixed set of worker threads that run queued tasks; Wait() blocks until the queue has drained.
class ThreadPool {
public:
    explicit ThreadPool(unsigned threads);
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool();

    void Post(std::function<void()> task);
    void Wait();

private:
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::queue<std::function<void()>> tasks_;
    unsigned busy_ = 0;
    bool stopping_ = false;
    std::vector<std::jthread> workers_;
};

}  // namespace bake
