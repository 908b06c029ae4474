#pragma once
// A lit material: colour, optional texture, and how softly the key light wraps and shines on it.

#include <glm/glm.hpp>
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/gfx/LitRenderer.h"

namespace engine {
template <class T>
class Type;
}

namespace engine::render3d {

struct Material {
    static void Describe(engine::Type<Material>& type);

    /// What the lit shader draws with: this material tinted, receiving shadows only when both ask for it.
    gfx::LitMaterial ToLit(glm::vec4 tint, bool receive) const {
        gfx::LitMaterial m;
        m.texture = texture && texture->texture ? texture->texture.get() : nullptr;
        m.color = color * tint;
        m.specular = specular;
        m.shininess = shininess;
        m.wrap = wrap;
        m.rim = rim;
        m.receiveShadows = receiveShadows && receive;
        m.doubleSided = doubleSided;
        return m;
    }

    bool operator==(const Material&) const = default;

    glm::vec4 color{1};
    std::shared_ptr<const Sprite> texture;
    float specular = 0.25f;
    float shininess = 24;
    float wrap = 0.5f;
    float rim = 0.12f;
    bool receiveShadows = true;
    bool doubleSided = false;
};

}  // namespace engine::render3d
