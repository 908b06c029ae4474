/*
 * Feeds jobs through a locked queue to a single thread, which is started by the first job. Each
 * job runs with the lock released, and its answer is posted to the main thread before the job
 * counts as finished.
 */
#include "engine/scene/Background.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/scene/MainThread.h"
#include "platform/Log.h"

namespace engine {
namespace {

class Worker {
public:
    ~Worker() {
        {
            const std::lock_guard guard(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        // Every job still queued runs first: a save handed in before the end is finished, not dropped.
        if (thread_.joinable()) thread_.join();
    }

    void Run(std::function<Background::Answer()> job) {
        {
            const std::lock_guard guard(lock_);
            if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
            jobs_.push_back(std::move(job));
            ++handedIn_;
        }
        wake_.notify_all();
    }

    // Waits for the jobs handed in up to now; later ones do not extend the wait. With 5 handed in
    // and 3 finished, it returns once finished_ reaches 5.
    void Wait() {
        std::unique_lock guard(lock_);
        const unsigned long target = handedIn_;
        done_.wait(guard, [&] { return finished_ >= target; });
    }

private:
    void Loop() {
        std::unique_lock guard(lock_);
        for (;;) {
            wake_.wait(guard, [&] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing is left
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            // Lets other threads queue more jobs while this one runs.
            guard.unlock();
            Background::Answer answer;
            try {
                answer = job();
            } catch (const std::exception& e) {
                // Told on the main thread, as everything the log hears.
                answer = [what = std::string(e.what())] { platform::Error("background job failed: {}", what); };
            }
            // Posted before finished_ goes up, so when Wait returns the answers are already with
            // the main thread.
            if (answer) MainThread::Post(std::move(answer));
            guard.lock();
            ++finished_;
            done_.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable wake_, done_;
    std::deque<std::function<Background::Answer()>> jobs_;
    unsigned long handedIn_ = 0, finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

}  // namespace

// An empty job is dropped here, before it can start the thread.
void Background::Run(std::function<Answer()> job) {
    if (job) TheWorker().Run(std::move(job));
}

void Background::Wait() { TheWorker().Wait(); }

}  // namespace engine
