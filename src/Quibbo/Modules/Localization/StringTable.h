#pragma once
// The localisation tables: texts by key and language, and a font by language, read from content JSON files.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quibbo::Modules::Localization {

/// One language the tables offer: its code ("ru") and its own name ("Русский").
struct Language {
    std::string code;
    std::string name;
};

/// Texts by key and language code, with the languages and keys in file order.
class StringTable {
public:
    /// Parses `{"languages": [{"code", "name"}...], "entries": {key: {code: text}}}`; none, with the reason in
    /// `error`, for anything else.
    static std::optional<StringTable> Parse(std::string_view json, std::string* error);

    const std::vector<Language>& Languages() const { return languages_; }
    const std::vector<std::string>& Keys() const { return keys_; }
    bool HasLanguage(std::string_view code) const;
    /// The text of `key` in `language`, or empty when there is none.
    std::string Find(std::string_view key, std::string_view language) const;

private:
    std::vector<Language> languages_;
    std::vector<std::string> keys_;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> texts_;
};

/// Font asset names by language code (`{"font": {code: asset}}`).
class FontTable {
public:
    static std::optional<FontTable> Parse(std::string_view json, std::string* error);
    /// The font asset of `language`, or empty when the table names none.
    std::string Find(std::string_view language) const;
    const std::map<std::string, std::string, std::less<>>& All() const { return fonts_; }

private:
    std::map<std::string, std::string, std::less<>> fonts_;
};

}  // namespace Quibbo::Modules::Localization
