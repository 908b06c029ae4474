#pragma once
// A sprite: a texture region with a pivot, 100 pixels a unit, and an optional nine-slice border.

#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/render/gfx/Texture.h"

namespace engine {

class Content;

struct Sprite {
    std::string name;
    std::shared_ptr<gfx::Texture> texture;
    glm::vec2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom left
    glm::vec4 border{0};          // left, bottom, right, top, in texture pixels
    float pixelsPerUnit = 100;

    glm::vec2 PixelSize() const { return texture ? glm::vec2(texture->Width(), texture->Height()) : glm::vec2(0); }
    glm::vec2 Size() const { return PixelSize() / pixelsPerUnit; }
};

/// Teaches content to find sprites: "emoji/<name>" and "<folder>/<name>" under the baked assets.
void AddSpriteKind(Content& content, const std::string& assetsFolder);

}  // namespace engine
