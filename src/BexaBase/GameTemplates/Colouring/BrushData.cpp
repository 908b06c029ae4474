#include "BexaBase/GameTemplates/Colouring/BrushData.h"

#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"

namespace BexaBase::Core::GameTemplates::Coloring {

void InitBrush(const BrushData& data, PaintBoard* board, bool isBucketColoring) {
    if (!board) return;
    if (data.UsePattern) {
        PaintSettings::useShared = false;
        board->mode = PaintBoard::Mode::Additive;
        board->brushColor = data.BrushColor;
        board->brushSize = data.BrushSize;
        board->usePattern = true;
        board->patternTexture = data.PatternTexture ? data.PatternTexture->texture : nullptr;
        board->patternScale = data.PatternScale;
        return;
    }
    PaintSettings::useShared = !isBucketColoring;
    if (isBucketColoring) {
        board->brushColor = data.BrushColor;
    } else {
        PaintSettings::sharedColor = data.BrushColor;
        PaintSettings::sharedSize = data.BrushSize;
    }
    board->mode = PaintBoard::Mode::Default;
    board->usePattern = false;
}

}  // namespace BexaBase::Core::GameTemplates::Coloring
