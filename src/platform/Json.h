#pragma once
// JSON from files and answers the app does not control, parsed within bounds.

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The deepest nesting of arrays and objects that outside data may have. Deeper data is refused before it is
/// parsed: printing or copying it would recurse once a level, and a settings file written back would grow with
/// the square of its depth.
inline constexpr int kMaxJsonDepth = 64;

/// The parsed value of `text`, or none with the reason in `why` (not JSON, or nested deeper than `maxDepth`).
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* why, int maxDepth = kMaxJsonDepth);

/// How deeply `text` nests arrays and objects, counted without parsing it (strings are skipped).
int JsonDepth(std::string_view text);

}  // namespace platform
