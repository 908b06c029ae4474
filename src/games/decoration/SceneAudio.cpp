/*
 * Plays a scene's named effects on one audio source, and lets a scene's music source stand in for
 * the app's. The manager keeps one current instance and looks clips up by name; it reads the
 * sounds switch again at each request. The muter reads its switch once at start, then plays its
 * tune and, for music only, listens for back presses, closed quit popups and finished sequences.
 * Those events pause the tune, resume it, or stop it and return the app's own music.
 */
#include "games/decoration/SceneAudio.h"

#include "BexaBase/Core/GameLoader.h"
#include "BexaBase/Core/GameSequenceHandler.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "Quibbo/Modules/AudioHandler/PlayerPrefsHandler.h"
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace {

using Prefs = Quibbo::PlayerPrefsHandler::PrefsAttribute;
using Quibbo::Modules::AudioHandler::AudioHandler;
using Quibbo::Modules::AudioHandler::CommonSound;

bool SoundsOn() { return Quibbo::PlayerPrefsHandler::GetStatus(Prefs::SoundsStatus); }

}  // namespace

void AudioManager::Awake() {
    _audioSource = engine::Handle<engine::AudioSource>(GetObject().GetComponent<engine::AudioSource>());
    if (Instance) {
        // Only this component is removed, not its object, and the return keeps the current
        // Instance from being overwritten.
        Destroy(*this);
        return;
    }
    Instance = engine::Handle<AudioManager>(this);
}

void AudioManager::OnDestroy() {
    // A rejected duplicate is destroyed too, so the comparison keeps it from clearing the handle
    // of the manager that stays.
    if (Instance.TryGet() == this) Instance.Reset();
}

std::shared_ptr<const engine::AudioClip> AudioManager::Find(const std::string& audioID) const {
    // The scan runs to the end instead of stopping at a match: with two entries of the same ID,
    // the later clip wins.
    std::shared_ptr<const engine::AudioClip> found;
    for (const auto& entry : audioClipsList)
        if (entry.ID == audioID) found = entry._audioClip;
    return found;
}

void AudioManager::PlaySoundOnce(std::string audioID) {
    if (!SoundsOn()) return;
    auto clip = Find(audioID);
    if (!clip) {
        platform::Log("Clip not found: {}", audioID);
        return;
    }
    if (_audioSource) _audioSource->PlayOneShot(std::move(clip));
}

void AudioManager::PlaySoundLoop(std::string audioID) {
    if (!SoundsOn() || !_audioSource) return;
    _audioSource->clip = Find(audioID);
    _audioSource->loop = true;
    _audioSource->Play();
}

// One source carries the loop, so the name is unused and whatever loop is playing ends.
void AudioManager::StopSound(std::string) {
    if (!SoundsOn() || !_audioSource) return;
    _audioSource->loop = false;
    _audioSource->Stop();
}

void AudioSourceMuter::Start() {
    const bool sounds = SoundsOn();
    const bool music = Quibbo::PlayerPrefsHandler::GetStatus(Prefs::MusicStatus);
    _audioSource = engine::Handle<engine::AudioSource>(GetObject().GetComponent<engine::AudioSource>());
    if (!_audioSource) {
        platform::Error("AudioSourceMuter on {}: no sound source", GetObject().Path());
        return;
    }
    // A switched-off source is muted, not stopped, so a music source still runs at volume zero.
    if (!(_isSfx ? sounds : music)) _audioSource->SetVolume(0);
    PlayCustomBGMusic();
    if (!_isSfx) FollowTheWaysOut();
}

void AudioSourceMuter::FollowTheWaysOut() {
    // The listeners hold a handle instead of a raw `this`, and test it before use because the
    // events belong to other objects.
    engine::Handle<AudioSourceMuter> self(this);
    if (auto loader = GameLoader::Instance()) {
        loader_ = loader;
        backListener_ = loader->OnBackPressed.AddListener([self] {
            if (self && self->_audioSource) self->_audioSource->Pause();
        });
    }
    closedListener_ = GameQuitHandler::OnPopupClosed.AddListener([self] {
        if (self) self->Resume();
    });
    sequenceListener_ = GameSequenceHandler::OnSequenceCompleteEvent.AddListener([self] {
        if (self) self->GiveTheMusicBack();
    });
}

void AudioSourceMuter::GiveTheMusicBack() {
    // The scene's tune stops first, even when there is no audio handler to take over.
    if (_audioSource) _audioSource->Stop();
    auto audio = AudioHandler::Instance();
    if (!audio || !audio->Music()) return;
    // A finishing button may have given it back already; starting the tune again would be heard.
    const bool back =
        audio->Music()->clip == audio->GetCommonAudioClip(CommonSound::MainAppBgMusic) && audio->Music()->IsPlaying();
    if (!back) PlayDefaultBGMusic();
}

void AudioSourceMuter::Resume() {
    if (!_audioSource) return;
    // The app's music source holds the scene's tune, unheard, so that whatever restarts the music plays it.
    if (auto audio = AudioHandler::Instance()) audio->CueBgMusic(_audioSource->clip);
    _audioSource->UnPause();
}

void AudioSourceMuter::OnDestroy() {
    // Effect sources never subscribe, so their loader handle stays empty and their listener ids
    // stay zero, and nothing is removed for them.
    if (loader_) loader_->OnBackPressed.RemoveListener(backListener_);
    if (closedListener_) GameQuitHandler::OnPopupClosed.RemoveListener(closedListener_);
    if (sequenceListener_) GameSequenceHandler::OnSequenceCompleteEvent.RemoveListener(sequenceListener_);
}

void AudioSourceMuter::PlayCustomBGMusic() {
    if (_isSfx || !_audioSource) return;
    // The app's music source holds the scene's tune, unheard, so that whatever restarts the music plays it.
    if (auto audio = AudioHandler::Instance()) audio->CueBgMusic(_audioSource->clip);
    _audioSource->Play();
}

void AudioSourceMuter::PlayDefaultBGMusic() {
    if (auto audio = AudioHandler::Instance()) audio->PlayDefaultBgMusic();
}
