/*
 * Plays indexed effects and loops through three audio sources, reached by other code through one
 * shared manager. One-shots, requested loops and the background loop have a source each; pausing
 * and resuming act on the two looping ones. The mute flag blocks new one-shots and plain loops,
 * and a second flag keeps the once-loop from restarting until it is stopped. Two small components
 * play an effect by number and burst the confetti.
 */
#include "games/maker3d/SoundManager.h"

#include "engine/data/Type.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace pizzaMaker {

engine::Handle<SoundManager> SoundManager::Instance;

void SoundManager::Describe(engine::Type<SoundManager>& type) {
    type.Field("loopingAudioSource", &SoundManager::loopingAudioSource)
        .Field("allSounds", &SoundManager::allSounds)
        .Field("audioSource", &SoundManager::audioSource)
        .Field("loopingAudioSound", &SoundManager::loopingAudioSound)
        .Field("onOffloopinSound", &SoundManager::onOffloopinSound)
        .Operation("PlayThisSound", &SoundManager::PlayThisSound)
        .Operation("PlayThisWithLoopSound", &SoundManager::PlayThisWithLoopSound)
        .Operation("PlayTisWithLoopOnce", &SoundManager::PlayTisWithLoopOnce)
        .Operation("StopThisSound", &SoundManager::StopThisSound)
        .Operation("SoundToggle", &SoundManager::SoundToggle)
        .Operation("SoundPauser", &SoundManager::SoundPauser)
        .Operation("SoundPlayer", &SoundManager::SoundPlayer)
        .Operation("allAudioPause", &SoundManager::allAudioPause);
}

// With no manager in the scene this does nothing, so callers need no check of their own.
void SoundManager::Play(int i) {
    if (Instance) Instance->PlayThisSound(i);
}

void SoundManager::Stop() {
    if (Instance) Instance->StopThisSound();
}

void SoundManager::Awake() {
    // A second manager destroys its object and leaves before touching Instance or starting another
    // background loop.
    if (Instance && Instance.TryGet() != this) {
        Destroy(GetObject());
        return;
    }
    Instance = engine::Handle<SoundManager>(this);
    if (loopingAudioSound) {
        loopingAudioSound->clip = loopingAudioSource;
        loopingAudioSound->loop = true;
        loopingAudioSound->Play();
    }
}

void SoundManager::OnDestroy() {
    // A destroyed duplicate must not clear the handle of the manager that is still in use.
    if (Instance.TryGet() == this) Instance.Reset();
}

// Gives the address of a slot in allSounds, or null when the index is out of range: with three
// sounds, 2 is valid and 3 is not. Do not hold the pointer across a change to the vector.
const std::shared_ptr<const engine::AudioClip>* SoundManager::Clip(int i) const {
    if (i < 0 || i >= int(allSounds.size())) return nullptr;
    return &allSounds[size_t(i)];
}

void SoundManager::PlayThisSound(int i) {
    // An index of -1 is accepted as a request for no sound.
    if (i == -1 || isStop || !onOffloopinSound) return;
    if (auto* clip = Clip(i)) {
        onOffloopinSound->loop = false;
        onOffloopinSound->PlayOneShot(*clip);
    }
}

void SoundManager::PlayThisWithLoopSound(int i) {
    if (i == -1 || isStop || !audioSource) return;
    if (auto* clip = Clip(i)) {
        audioSource->clip = *clip;
        audioSource->loop = true;
        audioSource->Play();
    }
}

void SoundManager::PlayTisWithLoopOnce(int i) {
    if (i == -1 || onCake || !audioSource) return;
    if (auto* clip = Clip(i)) {
        // Set only once a clip is found, so a bad index does not block a later valid call.
        onCake = true;
        audioSource->clip = *clip;
        audioSource->loop = true;
        audioSource->Play();
    }
}

void SoundManager::StopThisSound() {
    // While muted the sources are left paused instead of stopped, but a once-loop is still ended
    // below and its flag cleared.
    if (!isStop) {
        if (audioSource) audioSource->Stop();
        if (onOffloopinSound) onOffloopinSound->Stop();
    }
    if (onCake) {
        onCake = false;
        if (audioSource) audioSource->Stop();
    }
}

// The one-shot source is left out, so an effect already started is not paused here.
void SoundManager::PauseBoth() {
    if (audioSource) audioSource->Pause();
    if (loopingAudioSound) loopingAudioSound->Pause();
}

void SoundManager::ResumeBoth() {
    if (audioSource) audioSource->UnPause();
    if (loopingAudioSound) loopingAudioSound->UnPause();
}

void SoundManager::SoundToggle() {
    platform::Log("sound toggler");
    // The old state picks the action: from unmuted, isStop becomes true and both loops pause.
    const bool wasMuted = isStop;
    isStop = !isStop;
    if (wasMuted)
        ResumeBoth();
    else
        PauseBoth();
    platform::Log("Sound Toggled. -> {}", isStop ? "True" : "False");
}

// Leaves isStop alone, so SoundPlayer can later tell a temporary pause from a mute.
void SoundManager::SoundPauser() {
    platform::Log("Sound Pauser -> {}", isStop ? "True" : "False");
    PauseBoth();
}

void SoundManager::SoundPlayer() {
    platform::Log("Sound Player. -> {}", isStop ? "True" : "False");
    if (isStop) {
        // Ending a temporary pause must not undo the mute, so the loops stay paused.
        PauseBoth();
    } else {
        platform::Log("sound playing");
        ResumeBoth();
    }
}

// The value works as a flag: 0 resumes, and any other number, 1 or -1 alike, pauses.
void SoundManager::allAudioPause(int v) {
    if (v != 0)
        PauseBoth();
    else
        ResumeBoth();
}

void soundPlayController::Describe(engine::Type<soundPlayController>& type) {
    type.Operation("PlaySoundNo", &soundPlayController::PlaySoundNo);
}

void soundPlayController::PlaySoundNo(int n) {
    // The range is tested here as well, so that no cheer is logged for a number without a sound.
    if (!SoundManager::Instance || n < 0 || n >= SoundManager::Instance->SoundCount()) return;
    SoundManager::Instance->PlayThisSound(n);
    platform::Log("cheer sound");
}

void confettiBlaster::Describe(engine::Type<confettiBlaster>& type) {
    type.Field("confetti", &confettiBlaster::confetti).Operation("confettiBlast", &confettiBlaster::confettiBlast);
}

void confettiBlaster::confettiBlast() {
    if (confetti) confetti->Play();
}

}  // namespace pizzaMaker
