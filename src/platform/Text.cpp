/*
 * Makes text fit for a log line and reads the process's memory use from the Linux status file,
 * which is opened afresh on each call.
 */
#include "platform/Text.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

namespace platform {

std::string Printable(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Where char is signed, UTF-8 bytes above 0x7f would be negative and pass for control
        // characters without this cast.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            out += fmt::format("\\x{:02x}", byte);
        else
            out += c;
    }
    return out;
}

namespace {

/// A "Vm...:" line of the process status, in MiB.
double StatusMiB(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The figure is in kB: for "VmRSS: 20480 kB", atof skips the blanks, stops at the unit, and
    // 20480 / 1024 gives 20.
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + key.size()) / 1024.0;
    return 0;
}

}  // namespace

double PeakMemoryMiB() { return StatusMiB("VmHWM:"); }

double MemoryMiB() { return StatusMiB("VmRSS:"); }

}  // namespace platform
