#pragma once
// How a service hands its answers back: every callback is delivered through a poster, normally the main thread's.

#include <functional>

namespace platform::services {

/// Queues a call for the thread that owns the caller's state (the app passes the main thread's queue).
using Post = std::function<void(std::function<void()>)>;

}  // namespace platform::services
