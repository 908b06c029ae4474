/*
 * Plays music on one audio source and effects on another, asking PlayerPrefsHandler for the stored
 * switches before it starts a new tune or an effect. All effects share one source, so its volume
 * and pitch are set again for each sound. Fades run as tweens on the source itself and hold
 * handles to it.
 */
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"

#include "Quibbo/Modules/AudioHandler/PlayerPrefsHandler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace Quibbo::Modules::AudioHandler {
namespace {

using Prefs = PlayerPrefsHandler::PrefsAttribute;
constexpr float kVolumeSeconds = 0.5f;

}  // namespace

void AudioHandler::Awake() {
    SingletonComponent::Awake();
    FindSources();
    // Every engine button clicks through the framework's sound switch from now on.
    engine::Handle<AudioHandler> self(this);
    // The player outlives this component, hence the handle check. A button without a clip of its
    // own gets the common click.
    engine::Button::SetSoundPlayer([self](const Clip& clip) {
        if (self) self->PlaySound(clip ? clip : self->GetCommonAudioClip(CommonSound::ButtonClick));
    });
}

void AudioHandler::Start() {
    // Looked up again in case the sources were not all there in Awake.
    FindSources();
    if (music_) music_->SetVolume(kMusicVolume);
}

void AudioHandler::FindSources() {
    auto sources = GetObject().GetComponents<engine::AudioSource>();
    // The order of the components decides the roles: the first source is music, the second
    // effects. With fewer sources the missing role stays empty and its calls do nothing.
    if (sources.size() > 0) music_ = engine::Handle<engine::AudioSource>(sources[0]);
    if (sources.size() > 1) effects_ = engine::Handle<engine::AudioSource>(sources[1]);
}

void AudioHandler::PlayBgMusic() {
    if (music_) music_->Play();
}

void AudioHandler::PauseBgMusic() {
    if (music_) music_->Pause();
}

void AudioHandler::CueBgMusic(Clip clip) {
    if (!music_) return;
    music_->Pause();
    music_->clip = std::move(clip);
    music_->loop = true;
}

void AudioHandler::ChangeBgMusic(Clip clip) {
    CueBgMusic(std::move(clip));
    // The new clip is cued even with music switched off, so a later PlayBgMusic starts the right
    // tune.
    if (music_ && PlayerPrefsHandler::GetStatus(Prefs::MusicStatus)) music_->Play();
}

void AudioHandler::PlayDefaultBgMusic() { ChangeBgMusic(GetCommonAudioClip(CommonSound::MainAppBgMusic)); }
void AudioHandler::PlayInGameBgMusic() { ChangeBgMusic(GetCommonAudioClip(CommonSound::InGameBGMusic)); }

void AudioHandler::PlaySound(Clip clip) {
    if (!effects_ || !clip || !PlayerPrefsHandler::GetStatus(Prefs::SoundsStatus)) return;
    // PlaySoundWithVariation leaves its random volume and pitch on the shared source, so both are
    // put back first.
    effects_->SetVolume(1);
    effects_->pitch = 1;
    effects_->PlayOneShot(clip);
}

void AudioHandler::PlaySoundWithVariation(Clip clip) {
    if (!effects_ || !clip || !PlayerPrefsHandler::GetStatus(Prefs::SoundsStatus)) return;
    auto& rng = engine::Random::Instance();
    // With a multiplier of 0.35 the volume falls between 0.65 and 1 and the pitch between 0.65 and
    // 1.35, so repeated sounds differ slightly.
    effects_->SetVolume(rng.Range(1 - AUDIO_VARIATION_MULTIPLIER, 1.f));
    effects_->pitch = rng.Range(1 - AUDIO_VARIATION_MULTIPLIER, 1 + AUDIO_VARIATION_MULTIPLIER);
    effects_->PlayOneShot(clip);
}

void AudioHandler::PlaySound(Clip clip, float fadeInDuration) {
    // Honours the sound switch, starts the clip and fades it in; nothing stops it afterwards.
    if (!effects_ || !clip || !PlayerPrefsHandler::GetStatus(Prefs::SoundsStatus)) return;
    engine::AudioSource* fx = effects_.TryGet();
    // Ends a fade still running on this source; a pending fade-out would otherwise pull the volume
    // down and stop the new clip.
    tween::Runner::Instance().Kill(fx);
    fx->SetVolume(0);
    fx->pitch = 1;
    fx->PlayOneShot(clip);
    engine::Handle<engine::AudioSource> h(fx);
    tween::To(
        fx, [h] { return h->volume; }, [h](float v) { h->SetVolume(v); }, 1.f, fadeInDuration)
        .Ease(tween::Linear);
}

void AudioHandler::StopSound() {
    if (effects_) effects_->Stop();
}

void AudioHandler::StopSound(float fadeDuration) {
    if (!effects_) return;
    engine::AudioSource* fx = effects_.TryGet();
    engine::Handle<engine::AudioSource> h(fx);
    tween::To(
        fx, [h] { return h->volume; }, [h](float v) { h->SetVolume(v); }, 0.f, fadeDuration)
        .Ease(tween::Linear)
        .OnComplete([h] {
            if (!h) return;
            // The volume goes back to full only after the stop, so the end of the old sound is not
            // heard again.
            h->Stop();
            h->SetVolume(1);
        });
}

// Glides from the current volume to the given one over half a second; the music keeps its play or
// pause state.
void AudioHandler::SetBgAudioVolume(float volume) {
    if (!music_) return;
    engine::AudioSource* m = music_.TryGet();
    engine::Handle<engine::AudioSource> h(m);
    tween::To(
        m, [h] { return h->volume; }, [h](float v) { h->SetVolume(v); }, volume, kVolumeSeconds);
}

// The first entry with the name wins. A missing one gives null, which PlaySound ignores.
Clip AudioHandler::GetCommonAudioClip(CommonSound sound) const {
    for (const auto& pair : commonSounds)
        if (pair.name == sound) return pair.audioClip;
    return nullptr;
}

}  // namespace Quibbo::Modules::AudioHandler
