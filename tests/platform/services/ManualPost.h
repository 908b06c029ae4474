#pragma once
// A poster that keeps calls until the test drains them on its own thread, as a frame would.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/services/Post.h"

namespace loopback {

class ManualPost {
public:
    platform::services::Post Poster() {
        return [this](std::function<void()> call) {
            {
                const std::lock_guard lock(mutex_);
                calls_.push_back(std::move(call));
            }
            posted_.notify_all();
        };
    }
    /// Waits (at most 20 s) until at least one call is queued, then runs all of them here.
    bool DrainOne() {
        std::vector<std::function<void()>> calls;
        {
            std::unique_lock lock(mutex_);
            if (!posted_.wait_for(lock, std::chrono::seconds(20), [this] { return !calls_.empty(); })) return false;
            calls.swap(calls_);
        }
        for (auto& call : calls) call();
        return true;
    }
    size_t Pending() {
        const std::lock_guard lock(mutex_);
        return calls_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::vector<std::function<void()>> calls_;
};

}  // namespace loopback
