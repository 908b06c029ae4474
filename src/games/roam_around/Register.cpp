/*
 * Adds the toy car's InputHandler to the shared type registry under its namespace-qualified name.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/roam_around/InputHandler.h"

namespace games::roam_around {

void Register() { engine::Registry::Instance().Add<RoamAroundGame::InputHandler>("RoamAroundGame.InputHandler"); }

}  // namespace games::roam_around
