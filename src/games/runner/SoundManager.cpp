/*
 * Plays the runner's music on a source of the manager's own object, and its effects on sources
 * found or added on the objects that sound. Two static mute flags and the app's own preferences
 * decide whether a sound starts. Awake settles which manager is in charge and fetches the music
 * source; until then, or without such a source, no music plays. The volume routines run over many
 * frames on that same source.
 */
#include "games/runner/SoundManager.h"

#include <algorithm>

#include "Quibbo/Modules/AudioHandler/PlayerPrefsHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace PizzaRunner {
namespace {

using Prefs = Quibbo::PlayerPrefsHandler::PrefsAttribute;

/// The app's own switches still hold in the runner: a parent who turned sound off hears none here either.
bool AppAllows(Prefs which) { return Quibbo::PlayerPrefsHandler::GetStatus(which); }

// Reuses the target's source if it has one, so a second effect on the same object takes over the
// source of the first.
engine::AudioSource& SourceOn(engine::Object& target) {
    if (auto* source = target.GetComponent<engine::AudioSource>()) return *source;
    return target.AddComponent<engine::AudioSource>();
}

}  // namespace

void SoundManager::Describe(engine::Type<SoundManager>& type) {
    type.Field("BackgroundSounds", &SoundManager::BackgroundSounds)
        .Field("SoundEffects", &SoundManager::SoundEffects)
        .Operation("PlayBackgroundSound", &SoundManager::PlayBackgroundSound)
        .Operation("MuteBackgroundSound", &SoundManager::MuteBackgroundSound)
        .Operation("UnmuteBackgroundSound", &SoundManager::UnmuteBackgroundSound)
        .Operation("muteSoundEffectsToggle", &SoundManager::muteSoundEffectsToggle)
        .Operation("HigherBackgroundSound", &SoundManager::HigherBackgroundSound)
        .Operation("LowerBackgroundSound", &SoundManager::LowerBackgroundSound);
}

void SoundManager::Awake() {
    // A second manager gives way to the one already in charge. The flag makes Start return early,
    // should it still run here, before it touches the app's music.
    if (instance_ && instance_.TryGet() != this) {
        duplicate_ = true;
        Destroy(GetObject());
        return;
    }
    instance_ = engine::Handle<SoundManager>(this);
    audioSource = engine::Handle<engine::AudioSource>(GetObject().GetComponent<engine::AudioSource>());
}

void SoundManager::Start() {
    if (duplicate_) return;
    // The menus' music gives way to the runner's own.
    if (PluginManager::Instance) PluginManager::Instance->PauseBgMusic();
    sceneListener_ = OnSceneLoaded([](engine::Scene&) {});
}

void SoundManager::OnDestroy() {
    // Zero means that Start registered no listener, as in a duplicate.
    if (sceneListener_) RemoveSceneListener(sceneListener_);
}

// Matches the exact name; of two entries with the same name the first wins. The pointer reaches
// into SoundEffects, so do not keep it across a change to that list.
const SoundManager::Sounds* SoundManager::Find(const std::string& name) const {
    for (const Sounds& s : SoundEffects)
        if (s.name == name) return &s;
    return nullptr;
}

void SoundManager::PlaySoundEffect(const std::string& name, engine::Object& target) {
    // Checked before SourceOn, so a muted effect does not add a source to the target either.
    if (muteSoundEffects || !AppAllows(Prefs::SoundsStatus)) return;
    const Sounds* entry = Find(name);
    if (!entry) return;
    engine::AudioSource& source = SourceOn(target);
    source.clip = entry->clip;
    source.pitch = entry->pitch;
    source.loop = entry->loop;
    source.Play();
}

void SoundManager::StopSoundEffect(const std::string& name, engine::Object& target) {
    if (muteSoundEffects) return;
    const Sounds* entry = Find(name);
    if (!entry) return;
    engine::AudioSource& source = SourceOn(target);
    source.clip = entry->clip;
    if (entry->loop) source.loop = true;
    source.Stop();
}

// The clip's own length, with the entry's pitch left out; 0 for an unknown name or an entry
// without a clip.
float SoundManager::GetSoundEffectLength(const std::string& name) const {
    const Sounds* entry = Find(name);
    return entry && entry->clip ? entry->clip->Length() : 0;
}

void SoundManager::PlayBackgroundSound(int index) {
    if (muteBackgroundSound || index < 0 || index >= int(BackgroundSounds.size()) || !audioSource) return;
    engine::AudioSource& source = *audioSource;
    if (source.IsPlaying()) source.Stop();
    // Clip and loop are set even when the app's music is off; only Play is held back.
    source.clip = BackgroundSounds[size_t(index)].clip;
    source.loop = true;
    // The run's start also plays it, under the app's music switch: the runner has no other music.
    if (AppAllows(Prefs::MusicStatus)) source.Play();
}

void SoundManager::MuteBackgroundSound() {
    muteBackgroundSound = true;
    if (audioSource) audioSource->Stop();
}

// Lifts the flag and no more: music that was stopped stays silent until PlayBackgroundSound is
// called again.
void SoundManager::UnmuteBackgroundSound() { muteBackgroundSound = false; }

void SoundManager::muteSoundEffectsToggle() { muteSoundEffects = !muteSoundEffects; }

void SoundManager::HigherBackgroundSound(float HigherVolumeValue) { StartRoutine(Raise(HigherVolumeValue)); }

void SoundManager::LowerBackgroundSound(float LowerVolumeValue) { StartRoutine(Lower(LowerVolumeValue)); }

engine::Routine SoundManager::Raise(float target) {
    float t = 0;
    while (audioSource && audioSource->volume < kLevel) {
        t += float(Time().deltaTime);
        audioSource->SetVolume(target * std::clamp(t / kRampSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

// Starts from kLevel, not from the current volume, and ends at 0. With target 0, one second gives
// 0.4 + (0 - 0.4) * 0.5 = 0.2, and two seconds give 0.
engine::Routine SoundManager::Lower(float target) {
    float t = 0;
    while (audioSource && audioSource->volume > 0) {
        t += float(Time().deltaTime);
        audioSource->SetVolume(kLevel + (target - kLevel) * std::clamp(t / kRampSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

}  // namespace PizzaRunner
