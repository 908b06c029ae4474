#pragma once
// Small text helpers shared by the platform layer and its callers.

#include <string>
#include <string_view>

namespace platform {

/// Printable in a log line even when it holds control characters (they become \xNN).
std::string Printable(std::string_view text);

/// The process's peak resident memory so far, in MiB (0 where it cannot be read).
double PeakMemoryMiB();

/// The process's resident memory now, in MiB (0 where it cannot be read).
double MemoryMiB();

}  // namespace platform
