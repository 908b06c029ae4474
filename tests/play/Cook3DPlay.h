#pragma once
// What the 3D cooking games' playthroughs check on the way out: nothing of the game left, no effect still sounding.

#include <string>
#include <vector>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace playtest {

/// The sources still sounding, by object path, leaving out the app's music (the menu plays its own).
inline std::vector<std::string> SoundingSources(const engine::World& world) {
    const auto* handler = Quibbo::Modules::AudioHandler::AudioHandler::Instance().TryGet();
    const engine::AudioSource* music = handler ? handler->GetObject().GetComponent<engine::AudioSource>() : nullptr;
    std::vector<std::string> sounding;
    for (auto* source : world.FindComponents<engine::AudioSource>())
        if (source->IsPlaying() && source != music) sounding.push_back(source->GetObject().Path());
    return sounding;
}

/// The names of `names` that some active object still carries.
inline std::vector<std::string> LeftBehind(const engine::World& world, const std::vector<std::string>& names) {
    std::vector<std::string> found;
    for (const auto& name : names)
        if (world.Find(name)) found.push_back(name);
    return found;
}

}  // namespace playtest
