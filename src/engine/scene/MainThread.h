#pragma once
// Work handed to the main thread by other threads: run at the start of the next frame, in the order posted.

#include <functional>

namespace engine {

/// The process-wide queue of calls for the main thread. Post is safe from any thread; the frame drains it.
class MainThread {
public:
    /// Queues `call` for the start of the next frame.
    static void Post(std::function<void()> call);
    /// Runs every call queued so far, in order; calls posted meanwhile wait for the next drain.
    static void Drain();
    /// Drops what is queued (a world torn down in tests).
    static void Clear();
};

}  // namespace engine
