#pragma once
// A scene's own sounds: effects played by name on the scene's source, and the scene's own music in place of the app's.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

/// Plays the scene's named sounds on the source of its own object, while the "sounds" switch is on.
class AudioManager : public engine::Component {
public:
    /// One named sound.
    struct AudioClips {
        static void Describe(engine::Type<AudioClips>& type) {
            type.Field("ID", &AudioClips::ID).Field("_audioClip", &AudioClips::_audioClip);
        }
        std::string ID;
        std::shared_ptr<const engine::AudioClip> _audioClip;
    };

    static void Describe(engine::Type<AudioManager>& type) {
        type.Field("audioClipsList", &AudioManager::audioClipsList)
            .Operation("PlaySoundOnce", &AudioManager::PlaySoundOnce)
            .Operation("PlaySoundLoop", &AudioManager::PlaySoundLoop)
            .Operation("StopSound", &AudioManager::StopSound);
    }

    /// The one current manager; a second one in the same scene removes itself.
    static inline engine::Handle<AudioManager> Instance;

    void PlaySoundOnce(std::string audioID);
    void PlaySoundLoop(std::string audioID);
    void StopSound(std::string audioID);

    std::vector<AudioClips> audioClipsList;
    engine::Handle<engine::AudioSource> _audioSource;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The clip of the last entry named `audioID`, or none.
    std::shared_ptr<const engine::AudioClip> Find(const std::string& audioID) const;
};

class GameLoader;

/// Silences the scene's own source when its switch is off; a music source plays in place of the app's music.
class AudioSourceMuter : public engine::Component {
public:
    static void Describe(engine::Type<AudioSourceMuter>& type) {
        type.Field("_isSfx", &AudioSourceMuter::_isSfx)
            .Operation("PlayCustomBGMusic", &AudioSourceMuter::PlayCustomBGMusic)
            .Operation("PlayDefaultBGMusic", &AudioSourceMuter::PlayDefaultBGMusic);
    }

    void PlayCustomBGMusic();
    /// The app's own music again; bound to the way out of the scene.
    void PlayDefaultBGMusic();

    bool _isSfx = true;
    engine::Handle<engine::AudioSource> _audioSource;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    /// The back button asks whether to leave with the app's music playing: the scene's own rests meanwhile, and
    /// takes over again when the child stays. A sequence that ends, skipped or not, gives the app its music back.
    void FollowTheWaysOut();
    void Resume();
    void GiveTheMusicBack();

    engine::Handle<GameLoader> loader_;
    int backListener_ = 0, closedListener_ = 0, sequenceListener_ = 0;
};
