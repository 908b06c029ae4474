/*
 * Enters the dance game's types in the engine's shared registry under fixed text names, apart from
 * their C++ names.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/dance/ChangeAnimationClip.h"
#include "games/dance/DanceMoveImage.h"
#include "games/dance/InputHandler.h"
#include "games/dance/Spawner.h"
#include "games/dance/TestScript.h"

namespace games::dance {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<TapOnAnimation::ChangeAnimationClip>("TapOnAnimation.ChangeAnimationClip");
    registry.Add<TapOnAnimation::DanceMoveImage>("TapOnAnimation.DanceMoveImage");
    registry.Add<TapOnAnimation::InputHandler>("TapOnAnimation.InputHandler");
    registry.Add<TapOnAnimation::Spawner>("TapOnAnimation.Spawner");
    registry.Add<TapOnAnimation::TestScript>("TapOnAnimation.TestScript");
    // Plain data and not a component, registered as well because the Spawner's danceMove field is
    // a list of it.
    registry.Add<TapOnAnimation::DanceMove>("TapOnAnimation.DanceMove");
}

}  // namespace games::dance
