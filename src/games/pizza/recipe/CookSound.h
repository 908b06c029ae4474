#pragma once
// The cooking games' effects go through the app's sound player, so they follow the stored "sounds" switch.

#include <memory>

#include "engine/audio/AudioSource.h"

namespace Cook3D {

void PlayCookSound(const std::shared_ptr<const engine::AudioClip>& clip);

}  // namespace Cook3D
