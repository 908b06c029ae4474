/*
 * Gives the colouring templates' types to the engine's shared registry, each under a fixed dotted
 * name. A single call to Register() adds them all, and nothing here creates a component. The names
 * fall into three groups by prefix: Coloring, ColorByNumber and PixelColoring.
 */
#include "BexaBase/GameTemplates/Colouring/Register.h"

#include "BexaBase/GameTemplates/Colouring/BrushData.h"
#include "BexaBase/GameTemplates/Colouring/ColorByNumberManager.h"
#include "BexaBase/GameTemplates/Colouring/ColoringGameManager.h"
#include "BexaBase/GameTemplates/Colouring/ColoringManager.h"
#include "BexaBase/GameTemplates/Colouring/ColoringMultipleSprites.h"
#include "BexaBase/GameTemplates/Colouring/PaintBoard.h"
#include "BexaBase/GameTemplates/Colouring/PixelColorByNumber.h"
#include "BexaBase/GameTemplates/Colouring/PixelColoring.h"
#include "BexaBase/GameTemplates/Colouring/PixelGridCreator.h"
#include "engine/data/Type.h"

namespace BexaBase::Core::GameTemplates::Coloring {

// The names are string literals, so renaming or moving a C++ class leaves its registered name as
// it was. Whatever looks a type up by name depends on the string, not on the class.
void Register() {
    auto& r = engine::Registry::Instance();
    r.Add<BrushData>("BexaBase.Core.GameTemplates.Coloring.BrushData");
    r.Add<PaintBoard>("BexaBase.Core.GameTemplates.Coloring.PaintBoard");
    r.Add<ColoringPart>("BexaBase.Core.GameTemplates.Coloring.ColoringPart");
    r.Add<ColoringMultipleSprites>("BexaBase.Core.GameTemplates.Coloring.ColoringMultipleSprites");
    r.Add<ColoringManager>("BexaBase.Core.GameTemplates.Coloring.ColoringManager");
    r.Add<ColoringBoardInput>("BexaBase.Core.GameTemplates.Coloring.ColoringBoardInput");
    r.Add<ColoringTest>("BexaBase.Core.GameTemplates.Coloring.ColoringTest");
    r.Add<ColoringGameManager>("BexaBase.Core.GameTemplates.Coloring.ColoringGameManager");
    r.Add<BrushSetter>("BexaBase.Core.GameTemplates.Coloring.BrushSetter");
    using BexaBase::GameTemplates::ColorByNumber::ColorByNumberManager;
    // The nested Data type needs an entry of its own, named after its owner with .Data added;
    // PixelColorByNumber below follows the same pattern. From here on the names have no Core part,
    // unlike those above.
    r.Add<ColorByNumberManager::Data>("BexaBase.GameTemplates.ColorByNumber.ColorByNumberManager.Data");
    r.Add<ColorByNumberManager>("BexaBase.GameTemplates.ColorByNumber.ColorByNumberManager");
    using namespace BexaBase::GameTemplates::PixelColoring;
    r.Add<PixelGridCreator>("BexaBase.GameTemplates.PixelColoring.PixelGridCreator");
    r.Add<PixelColoring>("BexaBase.GameTemplates.PixelColoring.PixelColoring");
    r.Add<PixelColoringGameManager>("BexaBase.GameTemplates.PixelColoring.PixelColoringGameManager");
    r.Add<NumberSprite>("BexaBase.GameTemplates.PixelColoring.NumberSprite");
    r.Add<PixelColorByNumber::Data>("BexaBase.GameTemplates.PixelColoring.PixelColorByNumber.Data");
    r.Add<PixelColorByNumber>("BexaBase.GameTemplates.PixelColoring.PixelColorByNumber");
}

}  // namespace BexaBase::Core::GameTemplates::Coloring
