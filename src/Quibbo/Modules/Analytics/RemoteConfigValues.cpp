/*
 * Looks a key up in this run's fetched values, then in the stored settings, then in the defaults,
 * so a value can be had before or without a fetch.
 */
#include "Quibbo/Modules/Analytics/RemoteConfigValues.h"

#include "platform/Settings.h"

namespace Quibbo::Analytics {

const RemoteConfigValues::Values& RemoteConfigValues::GetDefaults() {
    static const Values defaults = {{"config_test_string", "test_value"}, {"Country", "global"}};
    return defaults;
}

std::string RemoteConfigValues::GetString(const std::string& key) {
    if (fetchComplete_)
        for (const auto& [k, v] : actual_)
            if (k == key) return v;
    auto& settings = platform::Settings::Instance();
    if (settings.HasKey(key)) return settings.GetString(key);
    for (const auto& [k, v] : GetDefaults())
        if (k == key) return v;
    // A key known nowhere gives an empty string, not an error.
    return {};
}

void RemoteConfigValues::AddActualValue(const std::string& key, const std::string& value) {
    platform::Settings::Instance().SetString(key, value);
    for (auto& [k, v] : actual_)
        if (k == key) {
            // Replaced in place, which keeps one entry per key.
            v = value;
            return;
        }
    actual_.emplace_back(key, value);
}

void RemoteConfigValues::Reset() {
    actual_.clear();
    fetchComplete_ = false;
}

}  // namespace Quibbo::Analytics
