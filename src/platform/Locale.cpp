/*
 * Reads a language and a region out of the environment's locale name, with defaults standing in
 * for what is missing or malformed.
 */
#include "platform/Locale.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

// Compared by range, so the answer does not depend on the C locale as that of isalpha would.
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool IsLanguageCode(std::string_view code) {
    return (code.size() == 2 || code.size() == 3) && std::all_of(code.begin(), code.end(), IsAsciiLetter);
}

bool IsRegionCode(std::string_view code) {
    if (code.size() == 2) return std::all_of(code.begin(), code.end(), IsAsciiLetter);
    return code.size() == 3 && std::all_of(code.begin(), code.end(), IsAsciiDigit);
}

std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

// "pt_BR.UTF-8" loses its encoding, then splits into "pt" and "BR". A bad language such as "C"
// drops the region too, while a bad region keeps the language and takes the default region.
Locale ParseLocale(std::string_view name) {
    Locale locale{std::string(kDefaultLanguage), std::string(kDefaultRegion)};
    name = name.substr(0, name.find_first_of(".@"));
    std::string_view language = name.substr(0, name.find_first_of("_-"));
    if (!IsLanguageCode(language)) return locale;
    locale.language = AsciiLower(language);
    if (language.size() < name.size()) {
        std::string_view region = name.substr(language.size() + 1);
        if (IsRegionCode(region)) locale.region = AsciiUpper(region);
    }
    return locale;
}

// The first variable that is set and not empty decides, even when its value is "C" and yields the
// defaults; later ones are then not looked at.
Locale SystemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return ParseLocale(value);
    }
    return ParseLocale("");
}

}  // namespace platform
