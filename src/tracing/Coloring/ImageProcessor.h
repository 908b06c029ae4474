#pragma once
// Cuts a colouring page into its light areas, separated by dark outlines.

#include <vector>

#include "engine/paint/RegionFinder.h"
#include "engine/render/gfx/Texture.h"

namespace BexaBase::Core::GameTemplates::Coloring {

using Region = engine::paint::Region;

/// A pixel is fillable when its red channel is above 50. One pass a page: visited pixels stay taken.
class ImageProcessor {
public:
    explicit ImageProcessor(const engine::gfx::Texture& texture);
    ImageProcessor(const engine::gfx::Texture& texture, std::vector<Region>& result);

    /// The area around a start pixel, in flood order; just the start on an outline, empty off the page.
    Region FindContinuousPixels(int startX, int startY) { return finder_.Flood(startX, startY); }
    /// Every area of more than one pixel, in scan order.
    std::vector<Region> AutoFindAllPixel() { return finder_.FindAll(); }

    bool IsWhitePixel(int index) const { return finder_.IsFillable(index); }
    bool IsVisited(int index) const { return finder_.IsVisited(index); }
    void SetVisited(int index) { finder_.SetVisited(index); }
    int GetIndex(int x, int y) const { return finder_.Index(x, y); }
    int GetBitmaskIndex(int x, int y) const { return GetIndex(x, y) / 32; }
    uint32_t GetBitmaskMask(int x, int y) const { return engine::paint::RegionFinder::MaskOf(GetIndex(x, y)); }
    std::vector<int> GetNeighbors(int index) const { return finder_.Neighbors(index); }

    static constexpr int kLightRed = 50;

private:
    engine::paint::RegionFinder finder_;
};

}  // namespace BexaBase::Core::GameTemplates::Coloring
