#pragma once
// Heavy work off the main thread (encoding and writing pictures), answered on the main thread on a later frame.

#include <functional>

namespace engine {

/// One worker thread, jobs in the order handed in. A job runs off the main thread and returns the call that
/// answers it, which is posted to the main thread; it must not touch scene objects itself.
class Background {
public:
    using Answer = std::function<void()>;

    /// Queues `job`; its answer (when not empty) runs on the main thread at the start of a later frame.
    static void Run(std::function<Answer()> job);
    /// Blocks until every job handed in so far has run and posted its answer. The headless driver calls it before
    /// each frame, so a run does not depend on how fast the worker is; the app calls it before it ends, so a save
    /// in progress is never cut off.
    static void Wait();
};

}  // namespace engine
