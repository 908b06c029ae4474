#pragma once
// The mini games' one-shot sounds: through the app's sound switch, and nothing for no clip.

#include <memory>

#include "Quibbo/PluginManager.h"
#include "engine/audio/AudioSource.h"

namespace MiniGames {

inline void PlayClip(const std::shared_ptr<const engine::AudioClip>& clip) {
    if (clip && ::PluginManager::Instance) ::PluginManager::Instance->PlaySound(clip);
}

}  // namespace MiniGames
