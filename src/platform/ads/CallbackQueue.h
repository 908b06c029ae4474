#pragma once
// Where the ad networks' callbacks wait for the main thread.

#include <functional>
#include <mutex>
#include <vector>

namespace platform::ads {

/// Callbacks may be posted from any thread; the main thread delivers them once a frame. A callback is delivered by
/// the second Deliver after it was posted, so it always lands on a later frame than the one that caused it, never
/// inside the call that asked for it.
class CallbackQueue {
public:
    static CallbackQueue& Instance();

    void Post(std::function<void()> callback);
    /// Runs the callbacks that waited through one earlier Deliver; returns how many ran.
    int Deliver();
    void Clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> fresh_, ready_;
};

/// Posts to the process-wide queue.
inline void Post(std::function<void()> callback) { CallbackQueue::Instance().Post(std::move(callback)); }

}  // namespace platform::ads
