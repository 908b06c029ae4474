/*
 * Reduces a page to a mask of ones and zeros, which the region finder then floods.
 */
#include "tracing/Coloring/ImageProcessor.h"

namespace BexaBase::Core::GameTemplates::Coloring {
namespace {

std::vector<int> LightPixels(const engine::gfx::Texture& texture) {
    const auto& px = texture.Pixels();
    std::vector<int> fillable(px.size() / 4);
    // Red 50 is outline and 51 is fillable. Alpha is not looked at, so a transparent pixel with
    // high red is fillable too.
    for (size_t i = 0; i < fillable.size(); ++i) fillable[i] = px[i * 4] > ImageProcessor::kLightRed ? 1 : 0;
    return fillable;
}

}  // namespace

ImageProcessor::ImageProcessor(const engine::gfx::Texture& texture)
    : finder_(texture.Width(), texture.Height(), LightPixels(texture)) {}

ImageProcessor::ImageProcessor(const engine::gfx::Texture& texture, std::vector<Region>& result)
    : ImageProcessor(texture) {
    result = AutoFindAllPixel();
}

}  // namespace BexaBase::Core::GameTemplates::Coloring
