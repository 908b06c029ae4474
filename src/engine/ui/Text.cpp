/*
 * Renders a string to a texture and draws it as a single quad. Draw asks Rendered for the texture,
 * which compares a key of the current text and style with the key of the last rendering and
 * renders again only when they differ. Opacity stays out of the key and goes into the quad's tint
 * instead.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/gfx/Renderer.h"
#include "engine/render/gfx/Text.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Adding 0.5 before the truncating cast rounds to the nearest byte: 0.5 becomes 128, not 127.
glm::u8vec4 ToBytes(const glm::vec4& c) { return glm::u8vec4(glm::clamp(c, 0.f, 1.f) * 255.f + 0.5f); }

gfx::TextAlign ToAlign(Alignment a) {
    const float column = AlignmentFraction(a).x;
    return column == 0 ? gfx::TextAlign::Left : column == 1 ? gfx::TextAlign::Right : gfx::TextAlign::Center;
}

}  // namespace

Text::Key Text::CurrentKey() const {
    Key k;
    k.text = text;
    k.font = font.get();
    k.fontSize = fontSize;
    // The fill colour is baked with its own alpha; fades apply at draw time, so they do not re-render.
    k.color = glm::vec4(glm::vec3(color), 1);
    k.outlineColor = outlineColor;
    k.outlineWidth = outlineWidth;
    k.alignment = alignment;
    const auto rect = LocalRect();
    // 0 stands for no wrapping, so a rect narrower than a pixel gives 1 instead. Whole pixels also
    // mean that a change from 199.2 to 199.7 does not render again.
    k.wrapWidth = wrap && rect ? std::max(1, int(std::floor(rect->size.x))) : 0;
    return k;
}

const gfx::Texture* Text::Rendered() {
    if (!font || fontSize <= 0) return nullptr;
    Key key = CurrentKey();
    if (texture_ && key == renderedKey_) return texture_.get();
    auto face = font->At(fontSize);
    if (!face) return nullptr;
    gfx::TextStyle style;
    style.fill = ToBytes(key.color);
    style.outline = ToBytes(outlineColor);
    style.outlinePixels = std::max(0, outlineWidth);
    style.wrapWidth = key.wrapWidth;
    style.align = ToAlign(alignment);
    texture_ = gfx::RenderText(*face, text, style);
    renderedKey_ = std::move(key);
    return texture_.get();
}

void Text::Draw(gfx::Renderer& renderer) {
    const auto rect = LocalRect();
    if (!rect || text.empty() || !Canvas::Of(GetObject())) return;
    const glm::vec4 c = EffectiveColor();
    if (c.a <= 0) return;
    const gfx::Texture* texture = Rendered();
    if (!texture) return;
    // The block sits in the rect by the alignment; it keeps its pixel size (text past the rect overflows).
    const glm::vec2 size{float(texture->Width()), float(texture->Height())};
    // A 120-pixel texture centred in a 200-pixel rect starts 80 * 0.5 = 40 in; a 260-pixel one
    // starts at -30 and overflows both sides equally.
    const glm::vec2 lo = rect->min + (rect->size - size) * AlignmentFraction(alignment);
    const glm::vec2 hi = lo + size;
    const glm::u8vec4 tint = ToBytes(glm::vec4(1, 1, 1, c.a));
    std::array<gfx::Vertex, 4> quad = {
        gfx::Vertex{ToCanvas({lo.x, lo.y}), {0, 0}, tint}, gfx::Vertex{ToCanvas({hi.x, lo.y}), {1, 0}, tint},
        gfx::Vertex{ToCanvas({hi.x, hi.y}), {1, 1}, tint}, gfx::Vertex{ToCanvas({lo.x, hi.y}), {0, 1}, tint}};
    renderer.DrawQuad(*texture, quad);
}

}  // namespace engine
