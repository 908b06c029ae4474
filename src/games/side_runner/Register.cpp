/*
 * Enters the side runner's component in the engine's registry under its dotted name.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/side_runner/PlayerInput.h"

namespace games::side_runner {

void Register() { engine::Registry::Instance().Add<SideScroller::PlayerInput>("SideScroller.PlayerInput"); }

}  // namespace games::side_runner
