#pragma once
// The stored key-value settings: one flat JSON object in `settings.json` in the data folder.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

/// Typed settings that keep each value's type (an int stays an int) and are saved atomically. Main thread only.
class Settings {
public:
    static constexpr std::string_view kFileName = "settings.json";

    /// The process-wide settings. Until Open is called they live in memory only.
    static Settings& Instance();
    /// (Re)binds the process-wide settings to `folder`/settings.json and loads it. A missing file gives empty
    /// settings; an unreadable or corrupt one is set aside with one warning and the settings start empty.
    static void Open(const std::filesystem::path& folder);

    /// Loads from `file`, as Open does; an empty path gives empty settings with nowhere to save.
    explicit Settings(std::filesystem::path file = {});

    /// The stored value, or `fallback` when the key is missing or holds another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Accepts stored ints as well, since a whole number may be written without a fraction.
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file (aside, synced, renamed). False, logged, when it cannot be written.
    bool Save() const;

    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    const nlohmann::json* Find(std::string_view key) const;

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace platform
