#pragma once

#include "engine/render/gfx/Font.h"
#include "engine/render/gfx/Texture.h"

#include <glm/gtc/type_precision.hpp>

#include <memory>
#include <string_view>

namespace engine::gfx {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    glm::u8vec4 fill{255, 255, 255, 255};
    glm::u8vec4 outline{0, 0, 0, 0};
    int outlinePixels = 0;
    int wrapWidth = 0;  // pixels; 0 breaks only at newlines
    TextAlign align = TextAlign::Center;
};

/// Renders UTF-8 text to a texture (straight alpha, rows bottom-up). Text whose first letter is of a right-to-left
/// script is shaped and laid out right to left. Empty text gives a transparent texture one pixel wide and a line high.
std::shared_ptr<Texture> RenderText(const Font& font, std::string_view utf8, const TextStyle& style);

}  // namespace engine::gfx
