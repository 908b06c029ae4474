/*
 * Works out the geometry of a cell grid and draws two pictures of it, a white canvas and the
 * lines. Awake publishes pitch, offset and resolution as statics before drawing, because both
 * drawing methods and the pixel games read them. Each drawing method fills an RGBA buffer that
 * starts transparent and passes it to Show, which wraps it in a new sprite.
 */
#include "BexaBase/GameTemplates/Colouring/PixelGridCreator.h"

#include <algorithm>

namespace BexaBase::GameTemplates::PixelColoring {

engine::Handle<PixelGridCreator> PixelGridCreator::Instance;
glm::ivec2 PixelGridCreator::Resolution{10, 10};
int PixelGridCreator::AdjustedPixelSize = 53;
int PixelGridCreator::AdjustedPixelOffset = 28;

void PixelGridCreator::Awake() {
    Instance = engine::Handle<PixelGridCreator>(this);
    Resolution = glm::ivec2(_resolution);
    AdjustedPixelSize = _pixelSize + _borderThickness;
    AdjustedPixelOffset = _borderThickness + _pixelSize / 2;
    // The extra line closes the last column and row: 3 + 10 * 53 = 533 pixels.
    gridDimensions_ = {_borderThickness + Resolution.x * AdjustedPixelSize,
                       _borderThickness + Resolution.y * AdjustedPixelSize};
    if (_createGridOnStart) {
        CreateCanvasImage();
        CreateGrid();
    }
    OnInitialize.Raise();
}

void PixelGridCreator::OnDestroy() {
    // A newer creator may have taken over Instance, and destroying the older one must not clear
    // it.
    if (Instance.TryGet() == this) Instance.Reset();
}

void PixelGridCreator::Show(const engine::Handle<engine::SpriteRenderer>& renderer, std::vector<uint8_t> pixels) const {
    if (!renderer) return;
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = GetObject().Name() + " grid";
    sprite->texture = engine::gfx::Texture::FromPixels(gridDimensions_.x, gridDimensions_.y, std::move(pixels));
    sprite->texture->SetMipmaps(false);
    renderer->sprite = sprite;
}

void PixelGridCreator::CreateCanvasImage(const std::vector<int>& cells) {
    const int a = AdjustedPixelSize, t = _borderThickness, w = gridDimensions_.x;
    std::vector<uint8_t> px(size_t(w) * size_t(gridDimensions_.y) * 4, 0);
    for (int cy = 0; cy < Resolution.y; ++cy)
        for (int cx = 0; cx < Resolution.x; ++cx) {
            if (!Used(cells, cx + cy * Resolution.x)) continue;
            // Each cell is filled with the lines on both its sides, so neighbours overlap: with
            // pitch 53 and lines of 3, cell 0 covers 0 to 55 and cell 1 starts at 53.
            for (int y = a * cy; y < a * cy + a + t; ++y)
                for (int x = a * cx; x < a * cx + a + t; ++x) std::fill_n(px.data() + (size_t(y) * w + x) * 4, 4, 255);
        }
    Show(_canvasSpriteRenderer, std::move(px));
}

bool PixelGridCreator::OutsideRoundedCorner(int x, int y) const {
    const int r = std::min(_cornerRadius, _pixelSize / 2);
    if (r <= 0 || x < 0 || y < 0 || x >= _pixelSize || y >= _pixelSize) return false;
    // Distance from the centre of the corner's quarter circle, measured at the pixel's centre.
    const float cx = x < r ? float(r) : x >= _pixelSize - r ? float(_pixelSize - r) : float(x) + 0.5f;
    // Between the corner bands the centre is the pixel itself, so that distance is 0 and straight
    // edges stay inside. With r = 10, pixel (2, 2) gives 112.5 > 100 and is outside; (3, 3) gives
    // 84.5 and is inside.
    const float cy = y < r ? float(r) : y >= _pixelSize - r ? float(_pixelSize - r) : float(y) + 0.5f;
    const float dx = float(x) + 0.5f - cx, dy = float(y) + 0.5f - cy;
    return dx * dx + dy * dy > float(r * r);
}

void PixelGridCreator::CreateGrid(const std::vector<int>& cells) {
    const int a = AdjustedPixelSize, t = _borderThickness, w = gridDimensions_.x;
    // The conversion to bytes cuts off fractions, so adding 0.5 rounds to the nearest.
    const glm::u8vec4 line(glm::clamp(_lineColor, 0.f, 1.f) * 255.f + 0.5f);
    std::vector<uint8_t> px(size_t(w) * size_t(gridDimensions_.y) * 4, 0);
    for (int cy = 0; cy < Resolution.y; ++cy)
        for (int cx = 0; cx < Resolution.x; ++cx) {
            if (!Used(cells, cx + cy * Resolution.x)) continue;
            for (int j = 0; j < a + t; ++j)
                for (int k = 0; k < a + t; ++k)
                    if (k % a < t || j % a < t || OutsideRoundedCorner(k - t, j - t)) {
                        // Reached for k = 0 to 2 and 53 to 55 with the default sizes, the lines on
                        // both sides, and for the rounded corners between them.
                        uint8_t* p = px.data() + (size_t(a * cy + j) * w + size_t(a * cx + k)) * 4;
                        std::copy_n(&line[0], 4, p);
                    }
        }
    Show(_gridSpriteRenderer, std::move(px));
}

}  // namespace BexaBase::GameTemplates::PixelColoring
