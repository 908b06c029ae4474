/*
 * Forwards a clip to the plugin manager, doing nothing when either is null.
 */
#include "games/pizza/recipe/CookSound.h"

#include "Quibbo/PluginManager.h"

namespace Cook3D {

void PlayCookSound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (clip && PluginManager::Instance) PluginManager::Instance->PlaySound(clip);
}

}  // namespace Cook3D
