/*
 * Enters the washing components in the engine's registry, tying each namespaced text name to its
 * type.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/washing/InputHandler.h"
#include "games/washing/Pipe.h"
#include "games/washing/Scrubber.h"

namespace games::washing {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<WashingGame::InputHandler>("WashingGame.InputHandler");
    registry.Add<WashingGame::Pipe>("WashingGame.Pipe");
    registry.Add<WashingGame::Scrubber>("WashingGame.Scrubber");
}

}  // namespace games::washing
