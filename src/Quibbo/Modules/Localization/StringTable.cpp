/*
 * Turns the JSON of the string and font tables into maps, checking every value before it is
 * stored. Parse works on a local table and returns it only when the whole document is good, so a
 * caller gets a full table or none, with one reason. Lookups never fail: an unknown key or
 * language gives an empty text.
 */
#include "Quibbo/Modules/Localization/StringTable.h"

#include <nlohmann/json.hpp>

namespace Quibbo::Modules::Localization {
namespace {

using Json = nlohmann::ordered_json;

// With exceptions switched off, the parser reports bad JSON as a discarded value, which takes the
// same way out as a document that is a list or a number.
std::optional<Json> ParseObject(std::string_view text, std::string* error) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    return doc;
}

template <class T>
std::optional<T> Refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<StringTable> StringTable::Parse(std::string_view json, std::string* error) {
    auto doc = ParseObject(json, error);
    if (!doc) return std::nullopt;
    StringTable table;
    // On a document without this member, operator[] adds a null one, which the check below
    // refuses; nothing is thrown.
    const Json& languages = (*doc)["languages"];
    if (!languages.is_array() || languages.empty())
        return Refuse<StringTable>(error, "\"languages\" must be a list of {code, name}");
    for (const auto& language : languages) {
        // The null default makes a missing member fail the same test as one of the wrong type, so
        // the reads further down find both members present.
        if (!language.is_object() || !language.value("code", Json()).is_string() ||
            !language.value("name", Json()).is_string())
            return Refuse<StringTable>(error, "each language needs a text \"code\" and \"name\"");
        table.languages_.push_back({language["code"].get<std::string>(), language["name"].get<std::string>()});
    }
    const Json& entries = (*doc)["entries"];
    if (!entries.is_object()) return Refuse<StringTable>(error, "\"entries\" must map keys to texts by language");
    for (const auto& [key, texts] : entries.items()) {
        if (!texts.is_object()) return Refuse<StringTable>(error, "entry \"" + key + "\" must map languages to texts");
        // The row is made before its texts are read, so an entry with no texts still counts as a
        // key and is listed by Keys.
        auto& row = table.texts_[key];
        for (const auto& [code, text] : texts.items()) {
            if (!text.is_string())
                return Refuse<StringTable>(error, "entry \"" + key + "\" in \"" + code + "\" must be a text");
            // Works only because the languages were read first. A text in a language that is not
            // listed refuses the whole table.
            if (!table.HasLanguage(code))
                return Refuse<StringTable>(error, "entry \"" + key + "\" has unlisted language \"" + code + "\"");
            row[code] = text.get<std::string>();
        }
        table.keys_.push_back(key);
    }
    return table;
}

bool StringTable::HasLanguage(std::string_view code) const {
    for (const auto& language : languages_)
        if (language.code == code) return true;
    return false;
}

std::string StringTable::Find(std::string_view key, std::string_view language) const {
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    auto row = texts_.find(key);
    if (row == texts_.end()) return {};
    auto text = row->second.find(language);
    return text == row->second.end() ? std::string() : text->second;
}

std::optional<FontTable> FontTable::Parse(std::string_view json, std::string* error) {
    auto doc = ParseObject(json, error);
    if (!doc) return std::nullopt;
    const Json& fonts = (*doc)["font"];
    if (!fonts.is_object()) return Refuse<FontTable>(error, "\"font\" must map languages to font assets");
    FontTable table;
    for (const auto& [code, font] : fonts.items()) {
        if (!font.is_string()) return Refuse<FontTable>(error, "the font of \"" + code + "\" must be a text");
        table.fonts_[code] = font.get<std::string>();
    }
    return table;
}

std::string FontTable::Find(std::string_view language) const {
    auto it = fonts_.find(language);
    return it == fonts_.end() ? std::string() : it->second;
}

}  // namespace Quibbo::Modules::Localization
