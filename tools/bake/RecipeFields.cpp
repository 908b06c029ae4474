/*
 * Wraps one YAML mapping so that a caller asks for fields by name and gets checked values, or a
 * BakeError with file and line. The field readers go through Optional, which notes each key asked
 * for in read_, present or not. RejectOthers compares the mapping with that set, so it belongs
 * after the last read: a key not yet asked for would count as unknown.
 */
#include "RecipeFields.h"

#include <fmt/format.h>

#include <charconv>

#include "BakeError.h"

namespace bake {

int Line(const YAML::Node& node) {
    auto mark = node.Mark();
    return mark.line >= 0 ? mark.line + 1 : 0;
}

RecipeFields::RecipeFields(const YAML::Node& map, std::filesystem::path file) : map_(map), file_(std::move(file)) {
    if (!map_.IsMap()) throw BakeError(file_, Line(map_), "expected a mapping of fields");
}

YAML::Node RecipeFields::Optional(const std::string& key) {
    read_.insert(key);
    return map_[key];
}

YAML::Node RecipeFields::Required(const std::string& key) {
    auto node = Optional(key);
    if (!node) throw BakeError(file_, line(), fmt::format("missing field '{}'", key));
    return node;
}

double RecipeFields::ToNumber(const YAML::Node& node, const std::string& key, double min, double max) const {
    // A list, a mapping or an empty value becomes an empty string here and fails with the same
    // message as bad text.
    const std::string text = node.IsScalar() ? node.Scalar() : std::string();
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12px" parses as 12 but stops early and is refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw BakeError(file_, Line(node), fmt::format("{}: expected a number", key));
    }
    if (value < min || value > max) {
        throw BakeError(file_, Line(node), fmt::format("{}: {} is outside {} to {}", key, text, min, max));
    }
    return value;
}

double RecipeFields::Number(const std::string& key, double min, double max) {
    return ToNumber(Required(key), key, min, max);
}

double RecipeFields::Number(const std::string& key, double min, double max, double fallback) {
    auto node = Optional(key);
    // Only a missing key takes the fallback, which is not range-checked; a key with an empty value
    // is an error.
    return node ? ToNumber(node, key, min, max) : fallback;
}

bool RecipeFields::Flag(const std::string& key, bool fallback) {
    auto node = Optional(key);
    if (!node) return fallback;
    // Compared as written, so "yes" or "True" is refused.
    if (node.IsScalar() && (node.Scalar() == "true" || node.Scalar() == "false")) return node.Scalar() == "true";
    throw BakeError(file_, Line(node), fmt::format("{}: expected true or false", key));
}

std::string RecipeFields::Text(const std::string& key) {
    auto node = Required(key);
    if (!node.IsScalar()) throw BakeError(file_, Line(node), fmt::format("{}: expected text", key));
    return node.Scalar();
}

std::string RecipeFields::Text(const std::string& key, const std::string& fallback) {
    // A present key goes to the one-argument form, so a list or mapping is refused rather than
    // replaced by the fallback.
    return Optional(key) ? Text(key) : fallback;
}

std::vector<std::string> RecipeFields::Words(const std::string& key, bool required) {
    auto node = required ? Required(key) : Optional(key);
    std::vector<std::string> words;
    // An absent optional key and an empty list look the same to the caller.
    if (!node) return words;
    if (!node.IsSequence()) throw BakeError(file_, Line(node), fmt::format("{}: expected a list", key));
    for (const auto& item : node) {
        if (!item.IsScalar()) throw BakeError(file_, Line(item), fmt::format("{}: expected plain values", key));
        words.push_back(item.Scalar());
    }
    return words;
}

void RecipeFields::RejectOthers() const {
    for (const auto& entry : map_) {
        auto key = entry.first.Scalar();
        if (!read_.count(key)) throw BakeError(file_, Line(entry.first), fmt::format("unknown field '{}'", key));
    }
}

}  // namespace bake
