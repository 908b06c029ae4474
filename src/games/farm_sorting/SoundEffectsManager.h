#pragma once
// The sorting farm's sounds, each on its own source, played by tag.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace SortingGame {

class SoundEffectsManager : public engine::Component {
public:
    struct Audios {
        static void Describe(engine::Type<Audios>& type) {
            type.Field("Tag", &Audios::Tag).Field("Source", &Audios::Source);
        }
        std::string Tag;
        engine::Handle<engine::AudioSource> Source;
    };

    static void Describe(engine::Type<SoundEffectsManager>& type) {
        type.Field("_audios", &SoundEffectsManager::_audios)
            .Operation("PlayAudioOnce", &SoundEffectsManager::PlayAudioOnce)
            .Operation("PlayAudioOnceForce", &SoundEffectsManager::PlayAudioOnceForce);
    }
    static SoundEffectsManager* Instance();

    /// Starts the tag's sound unless it is already sounding.
    void PlayAudioOnce(std::string tag);
    /// Starts the tag's sound from its beginning.
    void PlayAudioOnceForce(std::string tag);

    std::vector<Audios> _audios;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::AudioSource* Find(const std::string& tag);

    std::map<std::string, engine::Handle<engine::AudioSource>> _soundEffects;
};

}  // namespace SortingGame
