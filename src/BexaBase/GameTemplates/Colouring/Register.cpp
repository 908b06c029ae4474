#include "BexaBase/GameTemplates/Colouring/Register.h"

#include "BexaBase/GameTemplates/Colouring/BrushData.h"
#include "BexaBase/GameTemplates/Colouring/ColorByNumberManager.h"
#include "BexaBase/GameTemplates/Colouring/ColoringGameManager.h"
#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "engine/data/Type.h"

namespace BexaBase::Core::GameTemplates::Coloring {

void Register() {
    auto& r = engine::Registry::Instance();
    r.Add<BrushData>("BexaBase.Core.GameTemplates.Coloring.BrushData");
    r.Add<PaintBoard>("BexaBase.Core.GameTemplates.Coloring.PaintBoard");
    r.Add<ColoringPart>("BexaBase.Core.GameTemplates.Coloring.ColoringPart");
    r.Add<ColoringMultipleSprites>("BexaBase.Core.GameTemplates.Coloring.ColoringMultipleSprites");
    r.Add<ColoringGameManager>("BexaBase.Core.GameTemplates.Coloring.ColoringGameManager");
    r.Add<BrushSetter>("BexaBase.Core.GameTemplates.Coloring.BrushSetter");
    using BexaBase::GameTemplates::ColorByNumber::ColorByNumberManager;
    r.Add<ColorByNumberManager::Data>("BexaBase.GameTemplates.ColorByNumber.ColorByNumberManager.Data");
    r.Add<ColorByNumberManager>("BexaBase.GameTemplates.ColorByNumber.ColorByNumberManager");
}

}  // namespace BexaBase::Core::GameTemplates::Coloring
