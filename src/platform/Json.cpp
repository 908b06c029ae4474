/*
 * Bounds the nesting of outside text with a flat scan before the parser sees it, so too deep and
 * malformed input each end in none with their own reason.
 */
#include "platform/Json.h"

#include <algorithm>

namespace platform {

// Brackets inside a string do not count, and an escaped quote does not end the string:
// `{"a[":[1]}` gives 2.
int JsonDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* why, int maxDepth) {
    if (JsonDepth(text) > maxDepth) {
        if (why) *why = "it is nested deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    // With exceptions off, bad text yields a discarded value, which is tested next.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        if (why) *why = "it is not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace platform
