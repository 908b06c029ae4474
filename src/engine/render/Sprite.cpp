#include "engine/render/Sprite.h"

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <map>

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
SpriteMeta FindMeta(const std::filesystem::path& contentFolder, const std::string& name) {
    SpriteMeta meta;
    auto slash = name.rfind('/');
    if (slash == std::string::npos) return meta;
    const auto file = contentFolder / name.substr(0, slash) / "art" / "sprites.yaml";
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return meta;
    try {
        YAML::Node doc = YAML::LoadFile(file.string());
        YAML::Node entry = doc[name.substr(slash + 1)];
        if (entry["pivot"]) meta.pivot = {entry["pivot"][0].as<float>(), entry["pivot"][1].as<float>()};
        if (entry["border"])
            for (int i = 0; i < 4; ++i) meta.border[i] = entry["border"][i].as<float>();
        if (entry["mipmaps"]) meta.mipmaps = entry["mipmaps"].as<bool>();
    } catch (const YAML::Exception&) {
        // A broken metadata file leaves the defaults; the content check reports it.
    }
    return meta;
}

}  // namespace

void AddSpriteKind(Content& content, const std::string& assetsFolder) {
    const std::filesystem::path sprites = std::filesystem::path(assetsFolder) / "sprites";
    const std::filesystem::path contentFolder = content.Folder();
    content.AddAssetKind<Sprite>([sprites, contentFolder](std::string_view name, std::string* error) {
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
        const SpriteMeta meta = FindMeta(contentFolder, sprite->name);
        sprite->pivot = meta.pivot;
        sprite->border = meta.border;
        sprite->texture->SetMipmaps(meta.mipmaps);
        return sprite;
    });
}

}  // namespace engine
