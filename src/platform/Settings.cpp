/*
 * Holds the settings as one JSON object in memory, filled from the file at construction. Getters
 * look a key up and check its stored type before converting; setters and deletions change memory
 * only, so nothing reaches the disk until Save is called. values_ must stay a JSON object
 * throughout, since keyed writes to another kind of value would throw.
 */
#include "platform/Settings.h"

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <charconv>
#include <cstdint>
#include <limits>

namespace platform {
namespace {

constexpr int kIndent = 2;
// Far above what a child's progress needs, and small enough to read at every start.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(8) << 20;

// The shortest decimal that reads back as `value`, held as a double, so the file shows 0.1 and not
// 0.100000001490116; falls back to the float's exact double in the rare case the two roundings disagree.
double FloatForStorage(float value) {
    // For 0.1f the printed text is "0.1", which parses to the double 0.1 and narrows back to the
    // same float, so 0.1 is stored. NaN never equals itself and is returned unchanged.
    char buffer[32];
    auto printed = std::to_chars(buffer, buffer + sizeof buffer, value);
    double decimal = 0;
    auto parsed = std::from_chars(buffer, printed.ptr, decimal);
    if (printed.ec != std::errc() || parsed.ec != std::errc() || static_cast<float>(decimal) != value) return value;
    return decimal;
}

}  // namespace

Settings& Settings::Instance() {
    static Settings instance;
    return instance;
}

// The assignment keeps references from Instance() valid, but drops values that were set and not
// saved before the call.
void Settings::Open(const std::filesystem::path& folder) { Instance() = Settings(folder / kFileName); }

Settings::Settings(std::filesystem::path file) : file_(std::move(file)) {
    if (!file_.empty()) Load();
}

void Settings::Load() {
    std::error_code ec;
    auto status = std::filesystem::symlink_status(file_, ec);
    // Only a file that is known to be missing is passed over silently; when the status cannot be
    // determined, the read below is still tried.
    if (status.type() == std::filesystem::file_type::not_found) return;

    std::string problem;
    if (auto text = ReadFile(file_, &problem, kMaxFileBytes)) {
        auto parsed = ParseJson(*text, &problem);
        // Valid JSON such as an array is refused here, so values_ is replaced only by an object
        // and otherwise keeps its empty one.
        if (parsed && !parsed->is_object())
            problem = "it is not a JSON object";
        else if (parsed)
            values_ = std::move(*parsed);
    }
    if (problem.empty()) return;

    std::filesystem::path aside;
    if (SetAside(file_, &aside))
        Warning("settings {} ignored ({}); kept as {}", file_.string(), problem, aside.filename().string());
    else
        Warning("settings {} ignored ({}) and could not be set aside", file_.string(), problem);
}

// The pointer leads into values_, so it is for immediate use and must not be kept across a change
// to the settings.
const nlohmann::json* Settings::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find(key);
    if (!value) return fallback;
    // The parser stores non-negative integers as unsigned, while SetInt stores signed ones, so
    // both forms occur. Unsigned has to be tested first because is_number_integer is true for it
    // too. A stored 3000000000 exceeds the int maximum of 2147483647 and gives the fallback, not a
    // wrapped number.
    if (value->is_number_unsigned()) {
        auto number = value->get<std::uint64_t>();
        return number <= std::uint64_t(std::numeric_limits<int>::max()) ? int(number) : fallback;
    }
    if (value->is_number_integer()) {
        auto number = value->get<std::int64_t>();
        bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return fits ? int(number) : fallback;
    }
    return fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find(key);
    return value && value->is_number() ? value->get<float>() : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

// A setter replaces whatever the key held, its type included: after SetInt, GetString on the same
// key gives its fallback.
void Settings::SetInt(std::string_view key, int value) { values_[std::string(key)] = value; }

void Settings::SetFloat(std::string_view key, float value) { values_[std::string(key)] = FloatForStorage(value); }

void Settings::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

bool Settings::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Settings::DeleteKey(std::string_view key) {
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}

// An empty object, not null, so that lookups and later writes by key keep working.
void Settings::DeleteAll() { values_ = nlohmann::json::object(); }

bool Settings::Save() const {
    if (file_.empty()) {
        Error("settings cannot be saved: no data folder is open");
        return false;
    }
    // Invalid UTF-8 in a string is replaced rather than thrown on, so a bad value cannot stop the save.
    std::string text = values_.dump(kIndent, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return WriteFileAtomic(file_, text);
}

}  // namespace platform
