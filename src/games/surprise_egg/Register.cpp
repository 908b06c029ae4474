/*
 * Puts the egg and dropping types into the engine's one registry, each under a text name led by
 * its namespace. The nested GameData is entered without its outer class's name, and the two plain
 * structs are entered as well as the managers that list them.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/surprise_egg/EggPiece.h"
#include "games/surprise_egg/InputHandler.h"
#include "games/surprise_egg/ObjectDroppingManager.h"
#include "games/surprise_egg/SurpriseEggManager.h"

namespace games::surprise_egg {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<SurpriseEgg::EggPieceGroup>("SurpriseEgg.EggPieceGroup");
    registry.Add<SurpriseEgg::SurpriseEggManager>("SurpriseEgg.SurpriseEggManager");
    registry.Add<SurpriseEgg::InputHandler>("SurpriseEgg.InputHandler");
    registry.Add<SurpriseEgg::EggPiece>("SurpriseEgg.EggPiece");
    registry.Add<ObjectDropping::ObjectDroppingManager::GameData>("ObjectDropping.GameData");
    registry.Add<ObjectDropping::ObjectDroppingManager>("ObjectDropping.ObjectDroppingManager");
}

}  // namespace games::surprise_egg
