/*
 * Declares the common sounds, their pairing with clips, and the one component that plays them.
 * Callers either pass a clip or use a short method that looks one up in `commonSounds`, and both
 * ways end in the same PlaySound. Content fills the list and can call the parameterless actions by
 * name.
 */
#pragma once
// Music and sound effects on the root object's two sources, under the stored music and sound switches.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "utilities/SingletonComponent.h"

namespace Quibbo::Modules::AudioHandler {

// The order must match the name list at the end of the file, which pairs names with values by
// position; add a new sound in both places.
enum class CommonSound {
    MainAppBgMusic,
    PlayButtonClick,
    ButtonClick,
    RightFeedback,
    WrongFeedback,
    ItemPick,
    InGameBGMusic,
    Error,
    Stroke,  // a finger that paints, draws or traces
};

/// A common sound's clip.
struct AudioPairs {
    static void Describe(engine::Type<AudioPairs>& type) {
        type.Field("name", &AudioPairs::name).Field("audioClip", &AudioPairs::audioClip);
    }
    // The value an entry has when content gives no name.
    CommonSound name = CommonSound::ButtonClick;
    std::shared_ptr<const engine::AudioClip> audioClip;
};

using Clip = std::shared_ptr<const engine::AudioClip>;

class AudioHandler : public utilities::SingletonComponent<AudioHandler> {
public:
    static void Describe(engine::Type<AudioHandler>& type) {
        // Operations are bound by member pointer and take no arguments here, so content reaches
        // sounds through the fixed wrappers rather than through PlaySound.
        type.Field("commonSounds", &AudioHandler::commonSounds)
            .Operation("PlayBgMusic", &AudioHandler::PlayBgMusic)
            .Operation("PauseBgMusic", &AudioHandler::PauseBgMusic)
            .Operation("PlayDefaultBgMusic", &AudioHandler::PlayDefaultBgMusic)
            .Operation("PlayInGameBgMusic", &AudioHandler::PlayInGameBgMusic)
            .Operation("StopSound", &AudioHandler::StopSoundNow)
            .Operation("PlayWrongSound", &AudioHandler::PlayWrongSound)
            .Operation("PlayRightSound", &AudioHandler::PlayRightSound)
            .Operation("PlayButtonClickSound", &AudioHandler::PlayButtonClickSound)
            .Operation("ButtonClickSound", &AudioHandler::ButtonClickSound)
            .Operation("PlayItemTapSound", &AudioHandler::PlayItemTapSound);
    }

    // The spread around normal for varied sounds: volume only goes down by it, pitch goes both
    // ways.
    static constexpr float AUDIO_VARIATION_MULTIPLIER = 0.35f;
    static constexpr float kMusicVolume = 0.85f;

    void PlayBgMusic();
    void PauseBgMusic();
    void ChangeBgMusic(Clip clip);
    /// Makes `clip` the music the next PlayBgMusic plays, silencing the old one, without starting it.
    void CueBgMusic(Clip clip);
    void PlayDefaultBgMusic();
    void PlayInGameBgMusic();
    void PlaySound(Clip clip);
    void PlaySoundWithVariation(Clip clip);
    void PlaySound(Clip clip, float fadeInDuration);
    void StopSound();
    // StopSound is overloaded; this single-signature wrapper gives Describe an unambiguous member
    // to bind.
    void StopSoundNow() { StopSound(); }
    void StopSound(float fadeDuration);
    void SetBgAudioVolume(float volume);
    Clip GetCommonAudioClip(CommonSound sound) const;
    // This and the wrappers below stay silent when the list has no clip for the sound or the sound
    // switch is off.
    void PlayWrongSound() { PlaySound(GetCommonAudioClip(CommonSound::WrongFeedback)); }
    void PlayRightSound() { PlaySound(GetCommonAudioClip(CommonSound::RightFeedback)); }
    void PlayButtonClickSound() { PlaySound(GetCommonAudioClip(CommonSound::PlayButtonClick)); }
    void ButtonClickSound() { PlaySound(GetCommonAudioClip(CommonSound::ButtonClick)); }
    void PlayItemTapSound() { PlaySound(GetCommonAudioClip(CommonSound::ItemPick)); }

    // Null until a source has been found, so callers must check; the same holds for Effects.
    engine::AudioSource* Music() const { return music_.TryGet(); }
    engine::AudioSource* Effects() const { return effects_.TryGet(); }

    // Searched from the front, so of two entries with the same name only the first is heard.
    std::vector<AudioPairs> commonSounds;

protected:
    void Awake() override;
    void Start() override;

private:
    void FindSources();
    // Handles to sources on this component's own object, filled by FindSources.
    engine::Handle<engine::AudioSource> music_, effects_;
};

}  // namespace Quibbo::Modules::AudioHandler

GILVO_ENUM_NAMES(Quibbo::Modules::AudioHandler::CommonSound, "MainAppBgMusic", "PlayButtonClick", "ButtonClick",
                 "RightFeedback", "WrongFeedback", "ItemPick", "InGameBGMusic", "Error", "Stroke")
