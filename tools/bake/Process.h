#pragma once

#include <string>
#include <vector>

namespace bake {

/// Runs an external program directly (no shell) and collects what it prints.
class Process {
public:
    /// Runs args[0] found on PATH with the given arguments; throws std::runtime_error with the program's output on
    /// a non-zero exit or a signal.
    static std::string Run(const std::vector<std::string>& args);
};

}  // namespace bake
