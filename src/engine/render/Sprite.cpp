#include "engine/render/Sprite.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <map>
#include <memory>

#include "engine/data/Content.h"

namespace engine {
namespace {

struct SpriteMeta {
    glm::vec2 pivot{0.5f};
    glm::vec4 border{0};
    bool mipmaps = true;
};

// Per-folder metadata from "<folder>/art/sprites.yaml" in the content:
// {name: {pivot: [x, y], border: [l, b, r, t], mipmaps: false}}. A picture never drawn below half its size (a
// backdrop) needs no mipmaps, which would take a third more memory again.
SpriteMeta ReadMeta(const YAML::Node& entry) {
    SpriteMeta meta;
    try {
        if (entry["pivot"]) meta.pivot = {entry["pivot"][0].as<float>(), entry["pivot"][1].as<float>()};
        if (entry["border"])
            for (int i = 0; i < 4; ++i) meta.border[i] = entry["border"][i].as<float>();
        if (entry["mipmaps"]) meta.mipmaps = entry["mipmaps"].as<bool>();
    } catch (const YAML::Exception&) {
        // A broken entry keeps what was read before the fault and defaults for the rest; the content check
        // reports it.
    }
    return meta;
}

/// Each folder's metadata file, read once: a folder's pictures come one by one, and its file is read for the first.
class MetaSheets {
public:
    explicit MetaSheets(std::filesystem::path contentFolder) : contentFolder_(std::move(contentFolder)) {}

    SpriteMeta Find(const std::string& name) {
        auto slash = name.rfind('/');
        if (slash == std::string::npos) return {};
        const std::string folder = name.substr(0, slash);
        auto sheet = sheets_.find(folder);
        if (sheet == sheets_.end()) sheet = sheets_.emplace(folder, Read(folder)).first;
        auto entry = sheet->second.find(name.substr(slash + 1));
        return entry == sheet->second.end() ? SpriteMeta{} : entry->second;
    }

private:
    using Sheet = std::map<std::string, SpriteMeta, std::less<>>;

    Sheet Read(const std::string& folder) const {
        Sheet sheet;
        const auto file = contentFolder_ / folder / "art" / "sprites.yaml";
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) return sheet;
        try {
            const YAML::Node doc = YAML::LoadFile(file.string());
            if (!doc.IsMap()) return sheet;
            for (const auto& kv : doc)
                if (kv.first.IsScalar()) sheet.emplace(kv.first.Scalar(), ReadMeta(kv.second));  // the first wins
        } catch (const YAML::Exception&) {
            // A broken metadata file leaves the defaults; the content check reports it.
        }
        return sheet;
    }

    std::filesystem::path contentFolder_;
    std::map<std::string, Sheet, std::less<>> sheets_;
};

}  // namespace

void AddSpriteKind(Content& content, const std::string& assetsFolder) {
    const std::filesystem::path sprites = std::filesystem::path(assetsFolder) / "sprites";
    auto metas = std::make_shared<MetaSheets>(content.Folder());
    content.AddAssetKind<Sprite>([sprites, metas](std::string_view name, std::string* error) {
        const auto file = sprites / (std::string(name) + ".png");
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            if (error) *error = "no sprite named \"" + std::string(name) + "\"";
            return std::shared_ptr<Sprite>();
        }
        auto texture = gfx::Texture::Open(file, error);  // decoded when first drawn
        if (!texture) return std::shared_ptr<Sprite>();
        auto sprite = std::make_shared<Sprite>();
        sprite->name = std::string(name);
        sprite->texture = std::move(texture);
        const SpriteMeta meta = metas->Find(sprite->name);
        sprite->pivot = meta.pivot;
        sprite->border = meta.border;
        sprite->texture->SetMipmaps(meta.mipmaps);
        return sprite;
    });
}

}  // namespace engine
