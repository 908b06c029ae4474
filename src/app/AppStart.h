#pragma once
// What the app and the test driver share of start-up: options, the data folder, the configuration.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/app/Runtime.h"
#include "platform/AppConfig.h"

namespace app {

struct CommonOptions {
    std::string dataDir;
    std::string configFile;
    std::string size = "1280x720";
    /// The baked assets; empty for the folder next to the executable.
    std::string assetsDir;
};

/// Adds --data-dir, --config and --size to a command line.
void AddCommonOptions(CLI::App& cli, CommonOptions& options);

/// Parses "WxH"; false for anything else.
bool ParseSize(const std::string& text, glm::ivec2& out);

/// The folder next to the executable that holds the baked assets.
std::filesystem::path AssetsFolder();

/// Opens the data folder and the settings, reads the configuration. One clear message on failure.
std::optional<platform::AppConfig> PrepareData(const CommonOptions& options, std::string* error);

}  // namespace app
