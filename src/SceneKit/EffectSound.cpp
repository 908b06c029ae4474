/*
 * Forwards an effect clip to the plugin manager's player when both of them exist.
 */
#include "SceneKit/EffectSound.h"

#include "Quibbo/PluginManager.h"

namespace SceneKit {

void PlayEffectSound(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (clip && PluginManager::Instance) PluginManager::Instance->PlaySound(clip);
}

}  // namespace SceneKit
