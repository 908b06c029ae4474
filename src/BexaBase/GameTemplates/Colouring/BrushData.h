#pragma once
// The brush a colouring tool hands to a page, and the one rule by which a page applies it to a painting component.

#include <glm/glm.hpp>
#include <memory>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"

namespace BexaBase::Core::GameTemplates::Coloring {

class PaintBoard;

/// Copied whole when handed on. `BrushSize` is a multiple of the brush tip's own size.
struct BrushData {
    static void Describe(engine::Type<BrushData>& type) {
        type.Field("BrushColor", &BrushData::BrushColor)
            .Field("BrushSize", &BrushData::BrushSize)
            .Field("UsePattern", &BrushData::UsePattern)
            .Field("PatternTexture", &BrushData::PatternTexture)
            .Field("PatternScale", &BrushData::PatternScale)
            .Field("UseGradient", &BrushData::UseGradient)
            .Field("GradientSize", &BrushData::GradientSize)
            .Field("GradientColor", &BrushData::GradientColor)
            .Field("GradientBrushTexture", &BrushData::GradientBrushTexture);
    }

    glm::vec4 BrushColor{1, 0, 0, 1};
    float BrushSize = 1;
    bool UsePattern = false;
    std::shared_ptr<const engine::Sprite> PatternTexture;
    glm::vec2 PatternScale{1};
    bool UseGradient = false;
    float GradientSize = 1;
    glm::vec4 GradientColor{1};
    std::shared_ptr<const engine::Sprite> GradientBrushTexture;
};

/// Applies `data` to `board` (nothing when it is missing). A pattern always paints with the board's own brush; a
/// plain colour goes to the shared brush in brush mode and to the board's own brush in bucket mode, whose size the
/// fill sets itself.
void InitBrush(const BrushData& data, PaintBoard* board, bool isBucketColoring);

}  // namespace BexaBase::Core::GameTemplates::Coloring
