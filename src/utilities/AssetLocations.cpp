#include "utilities/AssetLocations.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/data/Content.h"
#include "engine/data/TextAsset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "utilities/TypeNames.h"

namespace utilities {
namespace {

constexpr std::string_view kTemplateSuffix = ".yaml";
constexpr std::string_view kSceneSuffix = ".scene.yaml";
constexpr std::string_view kDataAssetSuffix = ".asset.yaml";
constexpr std::string_view kLabelsKey = "labels";

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

constexpr std::string_view kSpriteSuffix = ".png";
constexpr std::string_view kSoundSuffix = ".wav";
// The bake's folders beside the content folder: sprites, and sounds and scores (one name space for both).
constexpr std::string_view kSpriteFolder = "sprites";
constexpr std::array<std::string_view, 2> kAudioFolders = {"sounds", "music"};

/// Names of the files under `folder` with `suffix` for which `accept` holds, relative and without the suffix.
template <class F>
void AddNamesUnder(const std::filesystem::path& folder, std::string_view suffix, F accept,
                   std::vector<std::string>& out) {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string rel = std::filesystem::relative(it->path(), folder, ec).generic_string();
        if (!EndsWith(rel, suffix) || !accept(it->path(), rel)) continue;
        out.push_back(rel.substr(0, rel.size() - suffix.size()));
    }
}

/// Content names of the files under the content folder with `suffix` for which `accept` holds, sorted.
template <class F>
std::vector<std::string> NamesWith(std::string_view suffix, F accept) {
    std::vector<std::string> out;
    AddNamesUnder(engine::Content::Current().Folder(), suffix, accept, out);
    std::sort(out.begin(), out.end());
    return out;
}

/// Names of the baked files with `suffix` in the given folders beside the content folder, sorted, each once.
std::vector<std::string> BakedNames(std::span<const std::string_view> folders, std::string_view suffix) {
    auto content = engine::Content::Current().Folder();
    if (!content.has_filename()) content = content.parent_path();  // a trailing separator
    const auto assets = content.parent_path();
    std::vector<std::string> out;
    for (std::string_view folder : folders)
        AddNamesUnder(
            assets / folder, suffix, [](const auto&, const auto&) { return true; }, out);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool CarriesLabel(const std::filesystem::path& file, std::string_view label) {
    // Most templates carry no labels at all: only a file that names both the key and the label is parsed.
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (text.find(kLabelsKey) == std::string::npos || text.find(label) == std::string::npos) return false;
    try {
        const YAML::Node labels = YAML::Load(text)[std::string(kLabelsKey)];
        if (!labels || !labels.IsSequence()) return false;
        for (const auto& l : labels)
            if (l.IsScalar() && l.Scalar() == label) return true;
    } catch (const YAML::Exception&) {
        // A broken file carries no label here; the content check reports it.
    }
    return false;
}

}  // namespace

LabelTable AssetLocations::DefaultLabels() {
    return {{"GamePrefabs", typeid(engine::Object)},
            {std::string(kSpriteLabel), typeid(engine::Sprite)},
            {"SpriteAtlas", typeid(SpriteAtlasKind)},
            {std::string(kTextLabel), typeid(engine::TextAsset)},
            {std::string(kAudioLabel), typeid(engine::AudioClip)}};
}

std::optional<std::vector<std::string>> AssetLocations::Find(std::string_view label, std::type_index kind) {
    if (!engine::Content::Exists()) return std::nullopt;
    if (kind == typeid(engine::Object))
        return NamesWith(kTemplateSuffix, [label](const std::filesystem::path& file, const std::string& rel) {
            return !EndsWith(rel, kSceneSuffix) && !EndsWith(rel, kDataAssetSuffix) && CarriesLabel(file, label);
        });
    if (kind == typeid(engine::TextAsset) && label == kTextLabel)
        return NamesWith(engine::TextAsset::kSuffix, [](const auto&, const auto&) { return true; });
    if (kind == typeid(engine::Sprite) && label == kSpriteLabel)
        return BakedNames(std::array{kSpriteFolder}, kSpriteSuffix);
    if (kind == typeid(engine::AudioClip) && label == kAudioLabel) return BakedNames(kAudioFolders, kSoundSuffix);
    return std::vector<std::string>{};
}

std::shared_ptr<void> AssetLocations::Load(std::type_index kind, std::string_view name, std::string* error) {
    if (!engine::Content::Exists()) {
        if (error) *error = "no content is loaded";
        return nullptr;
    }
    auto& content = engine::Content::Current();
    if (kind == typeid(engine::Object)) {
        try {
            // The content owns its templates and lets go of those nothing points at: the load holds a handle to
            // its template, which keeps it for as long as the load is held.
            auto held = std::make_shared<engine::Handle<engine::Object>>(&content.Template(name));
            return std::shared_ptr<void>(held, held->TryGet());
        } catch (const std::exception& e) {
            if (error) *error = e.what();
            return nullptr;
        }
    }
    return content.FindAsset(kind, name, error);
}

std::string AssetLocations::KindName(std::type_index kind) {
    std::string name = FullTypeName(kind);
    for (std::string_view separator : {"::", "."})
        if (auto at = name.rfind(separator); at != std::string::npos) name = name.substr(at + separator.size());
    return name;
}

std::vector<std::string> CheckLabelledNames() {
    std::vector<std::string> problems;
    for (const auto& [label, kind] : AssetLocations::DefaultLabels()) {
        const auto names = AssetLocations::Find(label, kind);
        if (!names) return problems;
        for (const auto& inner : *names)
            for (const auto& outer : *names)
                if (&inner != &outer && outer.find(inner) != std::string::npos)
                    problems.push_back(
                        fmt::format("label {}: \"{}\" is contained in \"{}\" and cannot be loaded by "
                                    "its own name",
                                    label, inner, outer));
    }
    return problems;
}

}  // namespace utilities
