/*
 * Adds the slide puzzle's manager to the engine's registry under its full dotted name, which is
 * plain text.
 */
#include "BexaBase/GameTemplates/SlidePuzzle/Register.h"

#include "BexaBase/GameTemplates/SlidePuzzle/SlidePuzzleManager.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::SlidePuzzle {

void Register() {
    engine::Registry::Instance().Add<SlidePuzzleManager>("BexaBase.GameTemplates.SlidePuzzle.SlidePuzzleManager");
}

}  // namespace BexaBase::GameTemplates::SlidePuzzle
