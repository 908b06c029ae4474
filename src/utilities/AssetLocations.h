#pragma once
// Where labelled assets are: the content names carrying each label, per asset kind, and how to load one.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace utilities {

/// The kind the sprite-atlas label selects. We pack no atlases, so it stays empty: every sprite is its own image.
struct SpriteAtlasKind {};

/// One entry of a label table: a label and the kind of asset it selects.
struct LabelAndType {
    std::string label;
    std::type_index kind;
};
using LabelTable = std::vector<LabelAndType>;

/// Answers "which assets of this kind carry this label" from the content folder and the baked assets beside it.
/// Templates carry labels at their root ("labels: [GamePrefabs]"); every "<folder>/<name>.json" text asset carries
/// the label "Json"; every baked sprite ("emoji/<name>", "<folder>/<name>") the label "Sprites"; every baked sound
/// or score the label "Audios". Sprites and sounds are listed from what the bake left, so a listed name always
/// loads; before a bake those lists are empty.
class AssetLocations {
public:
    static constexpr std::string_view kTextLabel = "Json";
    static constexpr std::string_view kSpriteLabel = "Sprites";
    static constexpr std::string_view kAudioLabel = "Audios";

    /// The app's five labels, in lookup order: GamePrefabs, Sprites, SpriteAtlas, Json, Audios.
    static LabelTable DefaultLabels();

    /// The content names of `kind` carrying `label`, sorted; none when no content is loaded.
    static std::optional<std::vector<std::string>> Find(std::string_view label, std::type_index kind);

    /// Loads the asset `name` of `kind` from the current content: the template itself for engine::Object (owned by
    /// the content), else the content's asset of that kind. Null with a reason on failure; never throws.
    static std::shared_ptr<void> Load(std::type_index kind, std::string_view name, std::string* error);

    /// The kind's short name for log lines ("Object", "TextAsset", "Sprite").
    static std::string KindName(std::type_index kind);
};

/// Lookups match by substring, so a labelled name contained in another of its kind could never be loaded by its
/// own name alone. One problem line per such pair; empty when all is well or no content is loaded.
std::vector<std::string> CheckLabelledNames();

}  // namespace utilities
