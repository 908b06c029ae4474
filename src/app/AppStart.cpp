#include "app/AppStart.h"

#include <cstdio>
#include <filesystem>

#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "Quibbo/initializer/Services.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/Gallery.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "platform/Settings.h"
#include "utilities/StorageManager.h"

namespace app {

void AddCommonOptions(CLI::App& cli, CommonOptions& options) {
    cli.add_option("--data-dir", options.dataDir, "folder for settings and saved files");
    cli.add_option("--config", options.configFile, "YAML configuration file");
    cli.add_option("--size", options.size, "window size as WxH")->capture_default_str();
}

bool ParseSize(const std::string& text, glm::ivec2& out) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    constexpr int kMin = 64, kMax = 16384;
    if (w < kMin || h < kMin || w > kMax || h > kMax) return false;
    out = {w, h};
    return true;
}

std::filesystem::path AssetsFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::current_path() : exe.parent_path()) / "assets";
}

namespace {

/// Whether the path, or the nearest of its ancestors that exists, is something other than a folder.
bool BlockedByAFile(std::filesystem::path path) {
    std::error_code ec;
    for (; !path.empty(); path = path.parent_path()) {
        const auto status = std::filesystem::status(path, ec);
        if (std::filesystem::exists(status)) return !std::filesystem::is_directory(status);
        if (path == path.parent_path()) break;
    }
    return false;
}

}  // namespace

std::optional<platform::AppConfig> PrepareData(const CommonOptions& options, std::string* error) {
    std::optional<platform::AppConfig> config = platform::DefaultAppConfig();
    if (!options.configFile.empty()) {
        config = platform::LoadAppConfig(options.configFile, error);
        if (!config) return std::nullopt;
    }
    const std::filesystem::path data =
        options.dataDir.empty() ? platform::DefaultDataFolder() : std::filesystem::path(options.dataDir);
    // The app's own files live in the data folder (its storage too) and the gallery, and nowhere else.
    platform::SetCurrentConfig(*config);
    platform::ConfineFiles({data, platform::Gallery::Folder()});
    std::string why;
    if (!platform::EnsureWritableFolder(data, &why)) {
        // A path that cannot be a folder is a mistaken option. A folder that cannot be written (a full or
        // read-only disk) still lets the child play: what is stored is read, and nothing new is kept.
        if (BlockedByAFile(data)) {
            *error = "the data folder cannot be used: " + why;
            return std::nullopt;
        }
        platform::Warning("the data folder cannot be written ({}): settings and progress will not be kept", why);
    }
    // Files an earlier run was writing when it was cut off.
    platform::RemoveLeftovers(data);
    platform::Settings::Open(data);
    platform::Notifications::Configure(data);
    // The cross-promotion cache: written under the data folder, with packaged copies read from the assets.
    utilities::StorageManager::Configure(
        data, options.assetsDir.empty() ? AssetsFolder() : std::filesystem::path(options.assetsDir));
    platform::SetCurrentConfig(*config);
    // The outside services are made again from this configuration and data folder.
    Quibbo::Initializer::Services::Reset();
    Quibbo::Modules::Localization::LocalizationManager::Configure(*config);
    return config;
}

}  // namespace app
