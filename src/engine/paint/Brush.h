#pragma once
// What a stroke paints with: a stamp shape from a texture, its size, angle, colour and an optional pattern.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/render/gfx/Texture.h"

namespace engine::paint {

/// A brush's size is `scale` times its texture's size, so the same brush looks alike on pages of any resolution.
/// Brushes that name the same texture, scale and angle share one prepared stamp.
struct Brush {
    /// The stamp's shape: its alpha is how much paint each pixel takes. Null stands for the soft round tip.
    std::shared_ptr<const gfx::Texture> texture;
    float scale = 1;
    float angle = 0;  // degrees, anticlockwise
    glm::u8vec4 color{0, 0, 0, 255};
    /// When set, the paint's colour comes from this picture tiled in page pixels, tinted by `color`.
    std::shared_ptr<const gfx::Texture> pattern;
    /// Pixels between stamps along a stroke, as a share of the stamp's size; small enough that strokes are solid.
    float spacing = 0.15f;
    /// When set, a stamp paints the tip's own colours (tinted by `color`), so a picture is stamped as it looks.
    bool tipColors = false;
    /// When set, a stamp rubs away rather than paints: each pixel keeps only what the tip's coverage (times the
    /// colour's alpha) leaves of its own alpha, as a scratch card's foil does under a finger.
    bool erase = false;

    /// The soft round tip used when no texture is given (64 pixels across).
    static const std::shared_ptr<const gfx::Texture>& RoundTexture();
    const gfx::Texture& Tip() const { return texture ? *texture : *RoundTexture(); }
    /// The stamp's diameter in page pixels.
    float Size() const;
    /// The smallest scale for this brush's tip that, stamped anywhere inside an area of this size, reaches every
    /// one of its corners: the size a fill brush needs.
    float ScaleToCover(glm::ivec2 area) const;
};

/// A brush prepared for stamping: coverage (0..255) in a square grid centred on the stamp point.
class Stamp {
public:
    /// Shared between brushes of the same tip, scale and angle.
    static std::shared_ptr<const Stamp> For(const Brush& brush);
    Stamp(const gfx::Texture& tip, float scale, float angle, bool colors = false);

    int Side() const { return side_; }
    uint8_t Coverage(int x, int y) const { return coverage_[size_t(y * side_ + x)]; }
    /// The tip's colour there (only for a stamp made with colours).
    glm::u8vec3 Color(int x, int y) const { return colors_[size_t(y * side_ + x)]; }
    /// Coverage at least this high counts as solid (the core a fill relies on).
    static constexpr uint8_t kSolid = 250;

private:
    int side_ = 1;
    std::vector<uint8_t> coverage_;
    std::vector<glm::u8vec3> colors_;
};

}  // namespace engine::paint
