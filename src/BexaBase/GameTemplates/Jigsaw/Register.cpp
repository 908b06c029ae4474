/*
 * Adds the jigsaw types to the engine's shared registry, each under a dotted name made from one
 * common prefix.
 */
#include "BexaBase/GameTemplates/Jigsaw/Register.h"

#include "BexaBase/GameTemplates/Jigsaw/JigsawPuzzlePartsManager.h"
#include "BexaBase/GameTemplates/Jigsaw/JigsawRandomGameManager.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Jigsaw {

void Register() {
    auto& r = engine::Registry::Instance();
    // The trailing dot lets a bare type name follow, as in
    // BexaBase.GameTemplates.Jigsaw.GameInitializer.
    const std::string space = "BexaBase.GameTemplates.Jigsaw.";
    r.Add<LocalPositionRotationAndScale>(space + "LocalPositionRotationAndScale");
    r.Add<JigsawPuzzlePartsManager>(space + "JigsawPuzzlePartsManager");
    r.Add<JigsawRandomGameManager>(space + "JigsawRandomGameManager");
    r.Add<GameInitializer>(space + "GameInitializer");
}

}  // namespace BexaBase::GameTemplates::Jigsaw
