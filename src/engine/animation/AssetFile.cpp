/*
 * Gathers the problems met while an asset file is parsed, so one load can report several instead
 * of stopping at the first. FindAsset and CheckKeys report through Error, and LoadAssetFile turns
 * a non-empty list into a null result with Problems as its text.
 */
#include "engine/animation/AssetFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::animation {

void AssetFile::Error(const YAML::Node& at, std::string message) {
    const auto mark = at.Mark();
    if (mark.is_null())
        problems_.push_back(fmt::format("{}: {}", file_, message));
    else
        problems_.push_back(fmt::format("{}:{}: {}", file_, mark.line + 1, message));
}

std::shared_ptr<void> AssetFile::FindAsset(const YAML::Node& at, std::type_index kind, std::string_view name) {
    std::string why;
    auto asset = content_.FindAsset(kind, name, &why);
    if (!asset) Error(at, why);
    return asset;
}

void AssetFile::CheckKeys(const YAML::Node& map, std::initializer_list<std::string_view> known) {
    if (!map.IsMap()) return Error(map, "expected a map");
    for (const auto& kv : map) {
        // A key that is not a scalar reads as empty text and is reported as unknown.
        const std::string key = kv.first.as<std::string>("");
        if (std::find(known.begin(), known.end(), key) != known.end()) continue;
        std::string all;
        for (auto k : known) all += (all.empty() ? "" : ", ") + std::string(k);
        Error(kv.first, "unknown key \"" + key + "\" (" + all + ")");
    }
}

std::string AssetFile::Problems() const {
    std::string out;
    for (const auto& p : problems_) out += (out.empty() ? "" : "\n") + p;
    return out;
}

}  // namespace engine::animation
