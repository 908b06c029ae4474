/*
 * Finds icons by name in one JSON file, follows aliases to the icon behind them and wraps its body
 * in an SVG document. Svg and Similar both start with Load, which fills the maps and the name list
 * once; after that they are just read, so threads can share one object. Loading may take two
 * passes over the file, since an alias can point at an icon that was not asked for by name.
 */
#include "EmojiSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kMaxAliasDepth = 8;  // aliases may point at aliases; a loop must not hang the bake
constexpr size_t kMaxSuggestions = 5;

// Words under three letters are dropped: "thumbs-up" gives just "thumbs". A trailing hyphen leaves
// an empty last word, which falls under the same limit.
std::vector<std::string> Words(const std::string& name) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= name.size()) {
        auto end = name.find('-', start);
        if (end == std::string::npos) end = name.size();
        if (end - start >= 3) words.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

}  // namespace

EmojiSet::EmojiSet(std::filesystem::path file, std::set<std::string> wanted)
    : file_(std::move(file)), wanted_(std::move(wanted)) {}

void EmojiSet::Read(const std::set<std::string>& keep) {
    std::ifstream in(file_, std::ios::binary);
    if (!in) throw std::runtime_error(fmt::format("{}: cannot read", file_.string()));
    std::string section;
    // Names are gathered before the filter drops anything, so Similar can also suggest icons that
    // are not kept. The second pass finds the list filled and adds no duplicates.
    bool collectNames = names_.empty();
    // The file is large: keep only the wanted icons (and the small alias table) instead of the whole tree.
    auto filter = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event != nlohmann::json::parse_event_t::key) return true;
        if (depth == 1) {
            section = parsed.get<std::string>();
            return true;
        }
        if (depth == 2 && section == "icons") {
            const auto& name = parsed.get_ref<const std::string&>();
            if (collectNames) names_.push_back(name);
            // False drops the key with its whole value, so an unwanted icon's body is not stored
            // in the tree.
            return keep.count(name) > 0;
        }
        if (depth == 2 && section == "aliases" && collectNames) names_.push_back(parsed.get<std::string>());
        return true;
    };
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(in, filter);
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(fmt::format("{}: {}", file_.string(), e.what()));
    }
    // Read before the icons, which fall back on these two when they give no size of their own.
    width_ = json.value("width", width_);
    height_ = json.value("height", height_);
    const auto& icons = json["icons"];
    const auto& aliases = json["aliases"];
    for (auto it = icons.begin(); icons.is_object() && it != icons.end(); ++it) {
        const auto& name = it.key();
        const auto& icon = it.value();
        icons_[name] = Icon{icon.value("body", ""), icon.value("left", 0.0), icon.value("top", 0.0),
                            icon.value("width", width_), icon.value("height", height_)};
    }
    for (auto it = aliases.begin(); aliases.is_object() && it != aliases.end(); ++it) {
        const auto& name = it.key();
        const auto& alias = it.value();
        aliases_[name] = Alias{alias.value("parent", ""), alias.value("hFlip", false), alias.value("vFlip", false)};
    }
}

void EmojiSet::Load() {
    std::call_once(loaded_, [this] {
        Read(wanted_);
        // An alias's parent is found only after the aliases are read: fetch any missing parents in a second pass.
        std::set<std::string> parents;
        // The whole alias table was kept, so one more pass is enough even for chains: if a points
        // at b and b at c, both b and c are asked for here, and c brings the icon.
        for (const auto& [name, alias] : aliases_) {
            if (!icons_.count(alias.parent)) parents.insert(alias.parent);
        }
        if (!parents.empty()) Read(parents);
    });
}

std::optional<std::string> EmojiSet::Svg(const std::string& name, int size) {
    Load();
    bool hFlip = false, vFlip = false;
    std::string current = name;
    // The name itself takes the first of the eight turns, so at most seven alias steps can lead to
    // an icon.
    for (int depth = 0; depth < kMaxAliasDepth; ++depth) {
        if (auto icon = icons_.find(current); icon != icons_.end()) {
            const Icon& found = icon->second;
            std::string body = found.body;
            if (hFlip || vFlip) {
                // Negating x mirrors about zero, so the shift brings the picture back into its
                // box: with left 0 and width 36, tx is 36 and x = 10 lands on 26.
                double tx = hFlip ? 2 * found.left + found.width : 0;
                double ty = vFlip ? 2 * found.top + found.height : 0;
                body = fmt::format("<g transform=\"matrix({} 0 0 {} {} {})\">{}</g>", hFlip ? -1 : 1, vFlip ? -1 : 1,
                                   tx, ty, body);
            }
            return fmt::format(
                "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                "width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\">{}</svg>\n",
                size, size, found.left, found.top, found.width, found.height, body);
        }
        auto alias = aliases_.find(current);
        if (alias == aliases_.end()) return std::nullopt;
        // Two flips along a chain cancel out, hence the exclusive or.
        hFlip ^= alias->second.hFlip;
        vFlip ^= alias->second.vFlip;
        current = alias->second.parent;
    }
    return std::nullopt;
}

std::vector<std::string> EmojiSet::Similar(const std::string& name) {
    Load();
    std::vector<std::string> similar;
    auto words = Words(name);
    // Longer words say more about what was meant than short ones such as "not".
    std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    // The limit of five counts for all words together, so the longest word fills the list first.
    for (const auto& word : words) {
        for (const auto& known : names_) {
            if (similar.size() >= kMaxSuggestions) return similar;
            if (known.find(word) != std::string::npos &&
                std::find(similar.begin(), similar.end(), known) == similar.end()) {
                similar.push_back(known);
            }
        }
    }
    return similar;
}

}  // namespace bake
