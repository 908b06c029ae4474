/*
 * Reads the YAML configuration over the system's defaults and stops at the first problem, giving a
 * message and no configuration. LoadAppConfig reads the file, and Parse walks its top-level map
 * and finds each key in kKeys, whose entry checks the text and writes the field. The result is
 * handed back, not put in force: SetCurrentConfig does that, and CurrentConfig then shows the one
 * shared copy.
 */
#include "platform/AppConfig.h"

#include "platform/Files.h"
#include "platform/Locale.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <array>
#include <functional>
#include <set>
#include <string_view>

namespace platform {
namespace {

/// Reads one value into the configuration; answers why it is refused (to follow the key's name), or none.
using Check = std::function<std::optional<std::string>(std::string_view value, AppConfig& config)>;

/// One configuration key: its name and how it reads its text into the configuration.
struct Key {
    std::string_view name;
    Check read;
};

bool IsHttpUrl(std::string_view value) {
    // Eight characters are enough for the longer scheme. Lowering this copy lets the scheme come
    // in either case while the value itself stays as written.
    std::string lower = AsciiLower(value.substr(0, 8));
    return (lower.starts_with("http://") || lower.starts_with("https://")) && value.find_first_of(" \t") == value.npos;
}

// Wants a single @ with something on both sides: a@b passes, while @b, a@ and a@b@c do not.
bool IsMailAddress(std::string_view value) {
    size_t at = value.find('@');
    // It ends up in a mailto link, so nothing that could add recipients or headers.
    return at != value.npos && at > 0 && at + 1 < value.size() && value.find('@', at + 1) == value.npos &&
           value.find_first_of(" \t,;?&<>\"") == value.npos;
}

// Builds the check for one URL field. The member pointer is captured by value, so the returned
// function stays usable after this call, and the field is written only once the value has passed.
Check Url(std::optional<std::string> AppConfig::*field) {
    return [field](std::string_view value, AppConfig& config) -> std::optional<std::string> {
        if (!IsHttpUrl(value)) return fmt::format("must be an http or https URL, not \"{}\"", value);
        config.*field = std::string(value);
        return std::nullopt;
    };
}

// A new key needs its entry here and a field to write to; the array's size follows from the
// entries. Names are matched exactly, case included.
const std::array kKeys = {
    Key{"language",
        [](std::string_view value, AppConfig& config) -> std::optional<std::string> {
            if (!IsLanguageCode(value)) return fmt::format("must be a language code like de, not \"{}\"", value);
            config.language = AsciiLower(value);
            return std::nullopt;
        }},
    Key{"region",
        [](std::string_view value, AppConfig& config) -> std::optional<std::string> {
            if (!IsRegionCode(value)) return fmt::format("must be a region code like RU, not \"{}\"", value);
            config.region = AsciiUpper(value);
            return std::nullopt;
        }},
    Key{"ads",
        [](std::string_view value, AppConfig& config) -> std::optional<std::string> {
            if (value == "off")
                config.ads = AdsMode::Off;
            else if (value == "sample")
                config.ads = AdsMode::Sample;
            else
                return fmt::format("must be off or sample, not \"{}\"", value);
            return std::nullopt;
        }},
    Key{"probeUrl", Url(&AppConfig::probeUrl)},
    Key{"remoteConfig",
        [](std::string_view value, AppConfig& config) -> std::optional<std::string> {
            // Taken as given, since a file path is as good here as a URL.
            config.remoteConfig = std::string(value);
            return std::nullopt;
        }},
    Key{"siteUrl", Url(&AppConfig::siteUrl)},
    Key{"supportMail",
        [](std::string_view value, AppConfig& config) -> std::optional<std::string> {
            if (!IsMailAddress(value)) return fmt::format("must be a mail address, not \"{}\"", value);
            config.supportMail = std::string(value);
            return std::nullopt;
        }},
    Key{"catalogueUrl", Url(&AppConfig::catalogueUrl)},
    Key{"galleryDir",
        [](std::string_view value, AppConfig& config) -> std::optional<std::string> {
            // Neither ~ nor a variable is expanded here, and a relative path stays relative.
            config.galleryDir = std::filesystem::path(value);
            return std::nullopt;
        }},
};

std::string Where(const std::filesystem::path& file, const YAML::Mark& mark) {
    if (mark.is_null()) return file.string();
    return fmt::format("{}:{}:{}", file.string(), mark.line + 1, mark.column + 1);
}

// The pointer leads into kKeys and needs no freeing; null means the name is unknown.
const Key* FindKey(std::string_view name) {
    for (const Key& key : kKeys)
        if (key.name == name) return &key;
    return nullptr;
}

std::optional<AppConfig> Parse(const std::filesystem::path& file, const std::string& text, std::string* error) {
    auto fail = [&](const YAML::Mark& mark, const std::string& why) -> std::optional<AppConfig> {
        if (error) *error = Where(file, mark) + ": " + why;
        return std::nullopt;
    };
    AppConfig config = DefaultAppConfig();
    YAML::Node root = YAML::Load(text);
    if (root.IsNull()) return config;  // empty, or only comments
    if (!root.IsMap()) return fail(root.Mark(), "the configuration must be a map of keys and values");

    std::set<std::string, std::less<>> seen;
    for (const auto& entry : root) {
        const YAML::Node& keyNode = entry.first;
        const YAML::Node& valueNode = entry.second;
        // A list or map used as a key becomes "?", which is no key's name, so the lookup below
        // refuses it.
        std::string name = keyNode.IsScalar() ? keyNode.Scalar() : std::string("?");
        const Key* key = FindKey(name);
        if (!key) return fail(keyNode.Mark(), fmt::format("unknown key \"{}\"", name));
        // Comes before the test for an empty value, so a key left empty the first time still
        // counts as given.
        if (!seen.insert(name).second) return fail(keyNode.Mark(), fmt::format("\"{}\" is given twice", name));
        if (valueNode.IsNull()) continue;  // left empty: keep the default
        if (!valueNode.IsScalar())
            return fail(valueNode.Mark(), fmt::format("\"{}\" must be a single value, not a list or map", name));
        // A bare `region:` is null and was passed over above; this meets the quoted `region: ""`.
        if (valueNode.Scalar().empty()) return fail(valueNode.Mark(), fmt::format("\"{}\" must not be empty", name));
        // Values already read into config are dropped with it when a later one is refused, so no
        // half-read configuration gets out.
        if (auto why = key->read(valueNode.Scalar(), config))
            return fail(valueNode.Mark(), fmt::format("\"{}\" {}", name, *why));
    }
    return config;
}

}  // namespace

AppConfig DefaultAppConfig() {
    AppConfig config;
    Locale locale = SystemLocale();
    config.language = locale.language;
    config.region = locale.region;
    return config;
}

namespace {
AppConfig& StoredConfig() {
    // Built on first use, so it is ready whichever caller comes first.
    static AppConfig config;
    return config;
}
}  // namespace

const AppConfig& CurrentConfig() { return StoredConfig(); }
// Assigns into the same object, so references taken earlier from CurrentConfig stay valid and show
// the new values.
void SetCurrentConfig(const AppConfig& config) { StoredConfig() = config; }

std::optional<AppConfig> LoadAppConfig(const std::filesystem::path& file, std::string* error) {
    std::string why;
    auto text = ReadFile(file, &why);
    if (!text) {
        if (error) *error = file.string() + ": cannot read the configuration file: " + why;
        return std::nullopt;
    }
    // YAML::Load throws on malformed text, and the exception's mark gives the place. Exceptions of
    // other kinds pass on to the caller.
    try {
        return Parse(file, *text, error);
    } catch (const YAML::Exception& e) {
        if (error) *error = Where(file, e.mark) + ": " + e.msg;
        return std::nullopt;
    }
}

}  // namespace platform
