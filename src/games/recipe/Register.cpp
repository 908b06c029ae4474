/*
 * Enters the recipe's data types, components and state behaviours in the engine's registry under
 * text names. Plain types and components go through Add, state behaviours through their own
 * registration call.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/recipe/CookingDragSetup.h"
#include "games/recipe/CookingMixSetup.h"
#include "games/recipe/CookingSoundsHandler.h"
#include "games/recipe/CookingSwipeSetup.h"
#include "games/recipe/RecipeStateBehaviours.h"
#include "games/recipe/StepHandlers.h"

namespace games::recipe {

void Register() {
    auto& r = engine::Registry::Instance();
    r.Add<SoundsAsset>("SoundsAsset");
    r.Add<CookingSoundsHandler>("CookingSoundsHandler");
    r.Add<DraggingGameHandler>("DraggingGameHandler");
    r.Add<TracingGameHandler>("TracingGameHandler");
    // This class shares its short name with the one above and derives from it; the prefix keeps
    // the two entries apart.
    r.Add<Bakery::TracingGameHandler>("Bakery.TracingGameHandler");
    r.Add<CookingDragSetup>("CookingDragSetup");
    r.Add<PointerRelay>("PointerRelay");
    r.Add<CookingMixSetup>("CookingMixSetup");
    r.Add<_CookingGame::Scripts::UtilityScripts::CookingSwipeSetup>(
        "_CookingGame.Scripts.UtilityScripts.CookingSwipeSetup");
    // Nested types are registered under their outer type's name and a dot, not the C++ double
    // colon, as the namespaced names above are.
    r.Add<PlaySoundsBehaviour::SoundInfo>("PlaySoundsBehaviour.SoundInfo");
    r.Add<EventSequenceStateBehaviour::EventInfo>("EventSequenceStateBehaviour.EventInfo");
    engine::RegisterStateBehaviour<GameEndBehaviour>("GameEndBehaviour");
    engine::RegisterStateBehaviour<LoadDraggingGameBehaviour>("LoadDraggingGameBehaviour");
    engine::RegisterStateBehaviour<LoadTracingGameBehaviour>("LoadTracingGameBehaviour");
    engine::RegisterStateBehaviour<PlaySoundsBehaviour>("PlaySoundsBehaviour");
    engine::RegisterStateBehaviour<EventSequenceStateBehaviour>("EventSequenceStateBehaviour");
}

}  // namespace games::recipe
