#pragma once
// The app's YAML configuration file (`--config FILE`): what it may reach outside the device, and how.

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

enum class AdsMode { Off, Sample };

/// The configuration with its defaults: nothing leaves the device and no ad shows.
struct AppConfig {
    std::string language;  // the system's unless set
    std::string region;    // the system's unless set
    AdsMode ads = AdsMode::Off;
    std::optional<std::string> probeUrl;      // none counts as online without any request
    std::optional<std::string> remoteConfig;  // a JSON file or URL
    std::optional<std::string> siteUrl;
    std::optional<std::string> supportMail;
    std::optional<std::string> catalogueUrl;
    std::optional<std::filesystem::path> galleryDir;  // the XDG pictures folder unless set
};

/// The defaults, with the language and region of the system locale.
AppConfig DefaultAppConfig();

/// Reads `file` over the defaults. An unknown key, a key given twice or a bad value is refused by name, with the file
/// and line, in `error`; the result is then none.
/// The configuration the app started with (the defaults until one is set).
const AppConfig& CurrentConfig();
void SetCurrentConfig(const AppConfig& config);

std::optional<AppConfig> LoadAppConfig(const std::filesystem::path& file, std::string* error);

}  // namespace platform
