#pragma once
// Game effects go through the app's sound player, so they follow the stored "sounds" switch.

#include <memory>

#include "engine/audio/AudioSource.h"

namespace SceneKit {

/// Plays a one-shot effect through the app's sound player; an empty clip, or no player, plays nothing.
void PlayEffectSound(const std::shared_ptr<const engine::AudioClip>& clip);

}  // namespace SceneKit
