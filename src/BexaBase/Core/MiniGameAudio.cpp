/*
 * Two routes to sound. MiniGameAudioHandler forwards to the shared PluginManager, with
 * CanPlaySound blocking new effects but not stops or background music. LoopingAudio drives an
 * AudioSource of its own, created on first use, and fades it with tweens keyed to that source. It
 * checks the player's sound setting itself, because it bypasses the manager.
 */
#include "BexaBase/Core/MiniGameAudio.h"

#include <utility>

#include "Quibbo/Modules/AudioHandler/PlayerPrefsHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

using Quibbo::PlayerPrefsHandler;

namespace {
// Null when there is no manager; callers then skip the sound.
PluginManager* Facade() { return PluginManager::Instance ? &PluginManager::Instance.Get() : nullptr; }
}  // namespace

void MiniGameAudioHandler::PlaySound(Clip clip) {
    if (auto* f = Facade(); f && CanPlaySound) f->PlaySound(std::move(clip));
}

void MiniGameAudioHandler::PlaySoundWithVariation(Clip clip) {
    if (auto* f = Facade(); f && CanPlaySound) f->PlaySoundWithVariation(std::move(clip));
}

void MiniGameAudioHandler::PlaySoundWithFading(Clip clip, float fadeInDuration) {
    if (auto* f = Facade(); f && CanPlaySound) f->PlaySound(std::move(clip), fadeInDuration);
}

void MiniGameAudioHandler::StopSound() {
    if (auto* f = Facade()) f->StopSound();
}

void MiniGameAudioHandler::StopSoundWithFading(float fadeDuration) {
    if (auto* f = Facade()) f->StopSound(fadeDuration);
}

void MiniGameAudioHandler::PlayBgSound(Clip clip) {
    if (auto* f = Facade()) f->ChangeBgSound(std::move(clip));
}

void MiniGameAudioHandler::StopAll(const engine::Component& by) {
    // Nothing can be searched once the world is gone, for instance during shutdown.
    if (!engine::World::Exists()) return;
    for (auto* gate : by.FindComponents<MiniGameAudioHandler>()) gate->StopSound();
}

engine::AudioSource& LoopingAudio::Source() {
    // A source assigned beforehand is used as it stands; loop, playOnAwake and the clip are set
    // only on one created here.
    if (!audioSource) {
        auto& source = GetObject().AddComponent<engine::AudioSource>();
        source.loop = true;
        source.playOnAwake = false;
        source.clip = audioClip;
        audioSource = engine::Handle<engine::AudioSource>(&source);
    }
    return audioSource.Get();
}

void LoopingAudio::PlaySound() {
    auto& source = Source();
    // An unfinished fade-out would otherwise keep lowering the volume and finally stop the sound
    // that is about to start.
    tween::Kill(&source);
    if (!PlayerPrefsHandler::GetStatus(PlayerPrefsHandler::PrefsAttribute::SoundsStatus)) return;
    // Starts silent so that the tween can raise it to 0.8 in half a second. Pitch is reset because
    // PlaySoundWithVariation may have left another value.
    source.SetVolume(0);
    source.pitch = 1;
    source.Play();
    // The tween can outlive the source, so its callbacks go through a handle.
    engine::Handle<engine::AudioSource> h(&source);
    tween::To(
        &source, [h] { return h ? h->volume : 0.f; },
        [h](float v) {
            if (h) h->SetVolume(v);
        },
        kPlayVolume, kFadeSeconds);
}

void LoopingAudio::PlaySoundWithVariation() {
    auto& source = Source();
    tween::Kill(&source);
    if (!PlayerPrefsHandler::GetStatus(PlayerPrefsHandler::PrefsAttribute::SoundsStatus)) return;
    auto& random = engine::Random::Instance();
    // Starts at once at the drawn volume, without a fade-in; pitch is drawn separately, up to 35%
    // either way.
    source.SetVolume(random.Range(0.65f, 1.f));
    source.pitch = random.Range(0.65f, 1.35f);
    source.Play();
}

void LoopingAudio::StopSound() {
    auto& source = Source();
    engine::Handle<engine::AudioSource> h(&source);
    tween::To(
        &source, [h] { return h ? h->volume : 0.f; },
        [h](float v) {
            if (h) h->SetVolume(v);
        },
        0.f, kFadeSeconds)
        .OnComplete([h] {
            // The source stops only when the fade has ended; stopping it earlier would cut the
            // sound off.
            if (h) h->Stop();
        });
}

// Changes the source's clip but not `audioClip`, which a newly created source would take again.
void LoopingAudio::ChangeClip(Clip clip) { Source().clip = std::move(clip); }
