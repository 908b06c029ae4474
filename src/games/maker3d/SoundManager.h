#pragma once
// The pizza maker's own sound: effects addressed by index, a background loop, and a mute switch of its own.

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

namespace pizzaMaker {

/// One per scene; it keeps its own mute flag and never reads the app's stored sound switches.
class SoundManager : public engine::Component {
public:
    static void Describe(engine::Type<SoundManager>& type);
    static engine::Handle<SoundManager> Instance;
    /// Plays effect `i` through the scene's manager when there is one.
    static void Play(int i);
    static void Stop();

    void PlayThisSound(int i);
    void PlayThisWithLoopSound(int i);
    void PlayTisWithLoopOnce(int i);
    void StopThisSound();
    void SoundToggle();
    void SoundPauser();
    void SoundPlayer();
    void allAudioPause(int v);
    int SoundCount() const { return int(allSounds.size()); }

    std::shared_ptr<const engine::AudioClip> loopingAudioSource;
    std::vector<std::shared_ptr<const engine::AudioClip>> allSounds;
    engine::Handle<engine::AudioSource> audioSource, loopingAudioSound, onOffloopinSound;
    bool isStop = false;
    bool onCake = false;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const std::shared_ptr<const engine::AudioClip>* Clip(int i) const;
    void PauseBoth();
    void ResumeBoth();
};

/// Plays an effect by number from an animation or button.
class soundPlayController : public engine::Component {
public:
    static void Describe(engine::Type<soundPlayController>& type);
    void PlaySoundNo(int n);
};

/// Bursts the confetti.
class confettiBlaster : public engine::Component {
public:
    static void Describe(engine::Type<confettiBlaster>& type);
    void confettiBlast();
    engine::Handle<engine::ParticleSystem> confetti;
};

}  // namespace pizzaMaker
