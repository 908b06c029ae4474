#pragma once
// The user's language and region, read from the POSIX locale variables without touching the C locale.

#include <string>
#include <string_view>

namespace platform {

/// A language code (lower case, like "de") and a region code (upper case, like "DE").
struct Locale {
    std::string language;
    std::string region;
    bool operator==(const Locale&) const = default;
};

inline constexpr std::string_view kDefaultLanguage = "en";
inline constexpr std::string_view kDefaultRegion = "US";

/// Parses a POSIX locale name, `language[_REGION][.codeset][@modifier]` (like `de_DE.UTF-8`). A part that is
/// missing or malformed takes its default (en, US); "C" and "POSIX" give both defaults.
Locale ParseLocale(std::string_view name);

/// The first non-empty of LC_ALL, LC_MESSAGES and LANG, parsed.
Locale SystemLocale();

/// Language codes are two or three ASCII letters.
bool IsLanguageCode(std::string_view code);
/// Region codes are two ASCII letters or three digits.
bool IsRegionCode(std::string_view code);

/// ASCII-only case mapping, independent of the C locale.
std::string AsciiLower(std::string_view text);
std::string AsciiUpper(std::string_view text);

}  // namespace platform
