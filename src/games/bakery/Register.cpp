/*
 * Enters the bakery's components, and the data types nested in them, into the engine's shared type
 * registry under their qualified names.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/bakery/DecorationGame.h"
#include "games/bakery/DecorationSpawner.h"
#include "games/bakery/ItemDragDrop.h"
#include "games/bakery/ItemDragDropGroup.h"
#include "games/bakery/MixingStyleGameSetup.h"
#include "games/bakery/SaveLoadSprite.h"

namespace games::bakery {

void Register() {
    auto& r = engine::Registry::Instance();
    r.Add<Bakery::DecorationSpawner>("Bakery.DecorationSpawner");
    r.Add<Bakery::DecorationGame>("Bakery.DecorationGame");
    // A nested type gets an entry of its own beside its owner's, with the owner's name as part of
    // the key; AnimatorAndState below follows the same pattern.
    r.Add<Bakery::DecorationGame::DecorationData>("Bakery.DecorationGame.DecorationData");
    r.Add<Bakery::SaveLoadSprite>("Bakery.SaveLoadSprite");
    r.Add<Bakery::ItemDragDrop>("Bakery.ItemDragDrop");
    r.Add<Bakery::IdleAnimationHandler>("Bakery.IdleAnimationHandler");
    r.Add<Bakery::ItemDragDropGroup>("Bakery.ItemDragDropGroup");
    r.Add<Bakery::MixingStyleGameSetup>("Bakery.MixingStyleGameSetup");
    r.Add<Bakery::MixingStyleGameSetup::AnimatorAndState>("Bakery.MixingStyleGameSetup.AnimatorAndState");
}

}  // namespace games::bakery
