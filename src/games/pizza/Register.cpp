/*
 * Fills the engine's registry with the cooking games' types in one pass. Components, assets and
 * nested records go through Add, while state behaviours go through RegisterStateBehaviour. Each
 * key spells the type's C++ qualified name with dots in place of the double colons, and types
 * outside a namespace have a bare name.
 */
#include "games/pizza/Register.h"

#include "games/pizza/recipe/CheeseGame.h"
#include "games/pizza/recipe/CookingDragSetup.h"
#include "games/pizza/recipe/CookingMixSetup.h"
#include "games/pizza/recipe/CookingSoundsHandler.h"
#include "games/pizza/recipe/CookingSwipeSetup.h"
#include "games/pizza/recipe/DecorationGame.h"
#include "games/pizza/recipe/DecorationSpawner.h"
#include "games/pizza/recipe/ItemDragDrop.h"
#include "games/pizza/recipe/ItemDragDropGroup.h"
#include "games/pizza/recipe/PizzaOrder.h"
#include "games/pizza/recipe/RecipeStateBehaviours.h"
#include "games/pizza/recipe/SauceGame.h"
#include "games/pizza/recipe/SaveLoadSprite.h"
#include "games/pizza/recipe/StepHandlers.h"

namespace games::pizza {

void Register() {
    auto& r = engine::Registry::Instance();
    r.Add<SoundsAsset>("SoundsAsset");
    r.Add<CookingSoundsHandler>("CookingSoundsHandler");
    r.Add<DraggingGameHandler>("DraggingGameHandler");
    r.Add<TracingGameHandler>("TracingGameHandler");
    // A second type with the same short name as the one above; the Bakery prefix keeps the two
    // keys distinct.
    r.Add<Bakery::TracingGameHandler>("Bakery.TracingGameHandler");
    r.Add<CookingDragSetup>("CookingDragSetup");
    r.Add<PointerRelay>("PointerRelay");
    r.Add<CookingMixSetup>("CookingMixSetup");
    // The namespaces are part of the key, leading underscore included, so the string has to be
    // kept in step by hand if they change.
    r.Add<_CookingGame::Scripts::UtilityScripts::CookingSwipeSetup>(
        "_CookingGame.Scripts.UtilityScripts.CookingSwipeSetup");
    r.Add<Bakery::DecorationSpawner>("Bakery.DecorationSpawner");
    r.Add<Bakery::DecorationGame>("Bakery.DecorationGame");
    // A record nested in the game registered just above, which is why its key carries the owner's
    // name too.
    r.Add<Bakery::DecorationGame::DecorationData>("Bakery.DecorationGame.DecorationData");
    r.Add<Bakery::SaveLoadSprite>("Bakery.SaveLoadSprite");
    r.Add<Bakery::ItemDragDrop>("Bakery.ItemDragDrop");
    r.Add<Bakery::IdleAnimationHandler>("Bakery.IdleAnimationHandler");
    r.Add<Bakery::ItemDragDropGroup>("Bakery.ItemDragDropGroup");
    // The two Info records belong to state behaviours, yet they are registered with Add like other
    // plain types; their owners follow in the last block.
    r.Add<PlaySoundsBehaviour::SoundInfo>("PlaySoundsBehaviour.SoundInfo");
    r.Add<EventSequenceStateBehaviour::EventInfo>("EventSequenceStateBehaviour.EventInfo");
    r.Add<Tobrel::SauceGame>("Tobrel.SauceGame");
    r.Add<Tobrel::CheeseGame>("Tobrel.CheeseGame");
    r.Add<Tobrel::PizzaGameManager>("Tobrel.PizzaGameManager");
    r.Add<Tobrel::PizzaGameManager::PizzaSpriteRenderers>("Tobrel.PizzaGameManager.PizzaSpriteRenderers");
    r.Add<_Tobrel::Scripts::JuiceGameManager>("_Tobrel.Scripts.JuiceGameManager");
    r.Add<_Tobrel::Scripts::RandomPizzaSelector>("_Tobrel.Scripts.RandomPizzaSelector");
    // From here on the types are state behaviours and need the other registration call.
    engine::RegisterStateBehaviour<GameEndBehaviour>("GameEndBehaviour");
    engine::RegisterStateBehaviour<LoadDraggingGameBehaviour>("LoadDraggingGameBehaviour");
    engine::RegisterStateBehaviour<LoadTracingGameBehaviour>("LoadTracingGameBehaviour");
    engine::RegisterStateBehaviour<PlaySoundsBehaviour>("PlaySoundsBehaviour");
    engine::RegisterStateBehaviour<EventSequenceStateBehaviour>("EventSequenceStateBehaviour");
}

}  // namespace games::pizza
