#pragma once
// A game's own gate in front of the facade's sounds, and a looping sound that fades in and out.

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

/// The per-game switch in front of the facade's sound calls; the sequence players silence every one between games.
class MiniGameAudioHandler : public engine::Component {
public:
    using Clip = Quibbo::Modules::AudioHandler::Clip;
    static void Describe(engine::Type<MiniGameAudioHandler>& type) {
        type.Field("CanPlaySound", &MiniGameAudioHandler::CanPlaySound)
            .Operation("PlaySound", &MiniGameAudioHandler::PlaySound)
            .Operation("PlaySoundWithVariation", &MiniGameAudioHandler::PlaySoundWithVariation)
            .Operation("PlaySoundWithFading",
                       static_cast<void (MiniGameAudioHandler::*)(Clip)>(&MiniGameAudioHandler::PlaySoundWithFading))
            .Operation("StopSound", &MiniGameAudioHandler::StopSound)
            .Operation("StopSoundWithFading", &MiniGameAudioHandler::StopSoundWithFading)
            .Operation("PlayBgSound", &MiniGameAudioHandler::PlayBgSound);
    }

    void PlaySound(Clip clip);
    void PlaySoundWithVariation(Clip clip);
    void PlaySoundWithFading(Clip clip, float fadeInDuration);
    void PlaySoundWithFading(Clip clip) { PlaySoundWithFading(std::move(clip), kDefaultFade); }
    void StopSound();
    void StopSoundWithFading(float fadeDuration);
    void PlayBgSound(Clip clip);

    /// Stops the sound of every active gate in the loaded scenes.
    static void StopAll(const engine::Component& by);

    static constexpr float kDefaultFade = 0.5f;
    bool CanPlaySound = true;
};

/// A looping sound of its own, faded in on play and out on stop; its operations are bound to events in content.
class LoopingAudio : public engine::Component {
public:
    using Clip = Quibbo::Modules::AudioHandler::Clip;
    static void Describe(engine::Type<LoopingAudio>& type) {
        type.Field("audioClip", &LoopingAudio::audioClip)
            .Operation("PlaySound", &LoopingAudio::PlaySound)
            .Operation("PlaySoundWithVariation", &LoopingAudio::PlaySoundWithVariation)
            .Operation("StopSound", &LoopingAudio::StopSound)
            .Operation("ChangeClip", &LoopingAudio::ChangeClip);
    }

    void PlaySound();
    void PlaySoundWithVariation();
    void StopSound();
    void ChangeClip(Clip clip);

    static constexpr float kFadeSeconds = 0.5f;
    static constexpr float kPlayVolume = 0.8f;

    engine::Handle<engine::AudioSource> audioSource;
    Clip audioClip;

private:
    engine::AudioSource& Source();
};
