/*
 * Plays sounds by tag through a map that Start fills from _audios. Until then each lookup only
 * logs and plays nothing. Both play methods go through Find, so an unknown tag and a source that
 * is gone end the same way.
 */
#include "games/farm_sorting/SoundEffectsManager.h"

#include "platform/Log.h"

namespace SortingGame {

namespace {
engine::Handle<SoundEffectsManager> gSounds;
}

SoundEffectsManager* SoundEffectsManager::Instance() { return gSounds.TryGet(); }

void SoundEffectsManager::Awake() { gSounds = engine::Handle<SoundEffectsManager>(this); }

void SoundEffectsManager::OnDestroy() {
    if (gSounds.TryGet() == this) gSounds = {};
}

void SoundEffectsManager::Start() {
    // emplace keeps the entry already there, so of two with the same tag the first wins.
    for (const Audios& audio : _audios) _soundEffects.emplace(audio.Tag, audio.Source);
}

engine::AudioSource* SoundEffectsManager::Find(const std::string& tag) {
    auto found = _soundEffects.find(tag);
    engine::AudioSource* source = found == _soundEffects.end() ? nullptr : found->second.TryGet();
    if (!source) platform::Log("Audio not found");
    return source;
}

void SoundEffectsManager::PlayAudioOnce(std::string tag) {
    if (engine::AudioSource* source = Find(tag); source && !source->IsPlaying()) source->Play();
}

void SoundEffectsManager::PlayAudioOnceForce(std::string tag) {
    if (engine::AudioSource* source = Find(tag)) {
        // Stopped first so that a sound still playing starts over.
        source->Stop();
        source->Play();
    }
}

}  // namespace SortingGame
