#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bake {

/// Where the bake reads from and writes to, and with what.
struct BakeOptions {
    std::filesystem::path content;
    std::filesystem::path nodeModules;
    std::filesystem::path out;
    std::filesystem::path soundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
    std::vector<std::filesystem::path> fontDirs;  // searched before the system's font folders
    std::filesystem::path tool;                   // this program: a new build of it remakes everything
    unsigned jobs = 0;                            // 0: one per core
    bool verbose = false;
};

/// One output file, the files it is made from, and how.
struct BakeJob {
    std::string output;                         // relative to the output folder, with '/' separators
    std::vector<std::filesystem::path> inputs;  // a change to any of them remakes the output
    std::string recipe;                         // everything else that decides the output; hashed
    /// Writes the output at target (a temporary name beside it), with scratch as an empty folder of its own.
    std::function<void(const std::filesystem::path& target, const std::filesystem::path& scratch)> make;
};

}  // namespace bake
