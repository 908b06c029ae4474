#include "engine/scene/MainThread.h"

#include <exception>
#include <mutex>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

namespace {
struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};
// Never destroyed: a worker ending during exit may still post.
Queue& Shared() {
    static auto* queue = new Queue;
    return *queue;
}
}  // namespace

void MainThread::Post(std::function<void()> call) {
    if (!call) return;
    Queue& q = Shared();
    const std::lock_guard lock(q.mutex);
    q.calls.push_back(std::move(call));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> calls;
    {
        Queue& q = Shared();
        const std::lock_guard lock(q.mutex);
        calls.swap(q.calls);
    }
    for (auto& call : calls) {
        // A failing call is a fault like any hook's, and the calls after it still run.
        try {
            call();
        } catch (const std::exception& e) {
            if (World::Exists()) World::Current().Fault(nullptr, "main-thread call", e.what());
        }
    }
}

void MainThread::Clear() {
    Queue& q = Shared();
    const std::lock_guard lock(q.mutex);
    q.calls.clear();
}

}  // namespace engine
