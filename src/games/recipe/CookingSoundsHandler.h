#pragma once
// The recipe's sounds by name, played through the app's sound switch.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"

/// One named recipe sound.
struct SoundsAsset {
    static void Describe(engine::Type<SoundsAsset>& type) {
        type.Field("audioClip", &SoundsAsset::audioClip).Field("audioClipName", &SoundsAsset::audioClipName);
    }
    std::shared_ptr<const engine::AudioClip> audioClip;
    std::string audioClipName;
};

/// Plays every clip listed under a name; the recipe states ask for sounds through it.
class CookingSoundsHandler : public engine::Component {
public:
    static void Describe(engine::Type<CookingSoundsHandler>& type) {
        type.Field("_soundsAsset", &CookingSoundsHandler::_soundsAsset)
            .Operation("PlaySound", &CookingSoundsHandler::PlaySound)
            .Operation("StopSound", &CookingSoundsHandler::StopSound);
    }

    void PlaySound(std::string clipName);
    void StopSound();

    std::vector<SoundsAsset> _soundsAsset;
};
