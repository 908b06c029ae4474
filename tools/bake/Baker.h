#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "BakeJob.h"
#include "BakeState.h"

namespace bake {

/// Brings the output folder up to date with the plan: remakes what changed, in parallel, and removes what is gone.
class Baker {
public:
    explicit Baker(BakeOptions options) : options_(std::move(options)) {}

    /// Prints one summary line (and any errors); returns the process exit code.
    int Run();

private:
    unsigned Threads(size_t tasks) const;  // how many workers for this many tasks
    std::optional<BakeRecord> RecordOf(const BakeJob& job) const;
    void RemoveStale(BakeState& state, const std::vector<BakeJob>& jobs, int& removed) const;
    void RemoveOutput(const std::string& output) const;

    BakeOptions options_;
};

}  // namespace bake
