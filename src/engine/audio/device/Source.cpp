/*
 * Turns play, pause, volume and pitch requests into calls on the mixer that the device holds. A
 * source keeps only voice ids, one for the main clip and a list for the one-shots, while the mixer
 * owns the voices and may end them by itself, so state is asked of the mixer by id. Settings are
 * kept here too, so they outlast a voice and shape the next one started.
 */
#include "engine/audio/device/Source.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Services.h"
#include "engine/audio/device/Clip.h"
#include "engine/audio/device/Mixer_al.h"

namespace engine::audio {
namespace {

constexpr float kMaxPitch = 10.0f;

// NaN lands on the low end: a bad number must not reach the device.
float Clamp(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

// The device caps a source's gain at 1 anyway; capping here keeps what the observer hears of it true.
float OneShotGain(float volume, float scale) { return std::min(volume * scale, 1.0f); }

}  // namespace

Source::Source() = default;

// The device ends with the engine's other services, after every world: a source held past them has nothing to stop.
Source::~Source() {
    // A source with no voice ids, such as one moved from, skips the services lookup altogether.
    if ((main_ != 0 || !oneShots_.empty()) && Services::Find()) ReleaseVoices();
}

// The ids are exchanged out, not copied, so the source moved from cannot stop voices that now
// belong to this one. It keeps its loop, volume and pitch.
Source::Source(Source&& other) noexcept
    : clip_(std::move(other.clip_)),
      loop_(other.loop_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      paused_(std::exchange(other.paused_, false)),
      startTime_(std::exchange(other.startTime_, 0.0f)),
      main_(std::exchange(other.main_, 0)),
      oneShots_(std::exchange(other.oneShots_, {})) {}

Source& Source::operator=(Source&& other) noexcept {
    if (this == &other) return *this;
    // Must come before the ids are overwritten: a looping voice whose id is lost could no longer
    // be stopped from here.
    ReleaseVoices();
    clip_ = std::move(other.clip_);
    loop_ = other.loop_;
    volume_ = other.volume_;
    pitch_ = other.pitch_;
    paused_ = std::exchange(other.paused_, false);
    startTime_ = std::exchange(other.startTime_, 0.0f);
    main_ = std::exchange(other.main_, 0);
    oneShots_ = std::exchange(other.oneShots_, {});
    return *this;
}

void Source::ReleaseVoices() {
    Mixer& mixer = Device::Instance().GetMixer();
    mixer.Stop(main_);
    main_ = 0;
    for (const OneShot& shot : oneShots_) mixer.Stop(shot.voice);
    oneShots_.clear();
    paused_ = false;
}

void Source::PruneOneShots() {
    const Mixer& mixer = Device::Instance().GetMixer();
    // One-shots end by themselves and leave their ids behind. Since ids are never reused, a dead
    // one cannot match a newer voice.
    std::erase_if(oneShots_, [&](const OneShot& shot) { return !mixer.IsAlive(shot.voice); });
}

void Source::SetClip(std::shared_ptr<Clip> clip) {
    if (clip == clip_) return;
    Device::Instance().GetMixer().Stop(main_);
    main_ = 0;
    // The start point was limited by the old clip's length, so it does not carry over. One-shots
    // play on.
    startTime_ = 0.0f;
    clip_ = std::move(clip);
}

void Source::SetLoop(bool loop) {
    loop_ = loop;
    Device::Instance().GetMixer().SetLoop(main_, loop);
}

void Source::SetVolume(float volume) {
    volume_ = Clamp(volume, 0.0f, 1.0f);
    Mixer& mixer = Device::Instance().GetMixer();
    mixer.SetGain(main_, volume_);
    // Each one-shot keeps its uncapped scale, so later changes come out right: scale 3 at volume
    // 0.5 is capped to 1, and at volume 0.2 gives 0.6.
    for (const OneShot& shot : oneShots_) mixer.SetGain(shot.voice, OneShotGain(volume_, shot.volumeScale));
}

void Source::SetPitch(float pitch) {
    pitch_ = Clamp(pitch, 0.0f, kMaxPitch);
    Mixer& mixer = Device::Instance().GetMixer();
    mixer.SetPitch(main_, pitch_);
    for (const OneShot& shot : oneShots_) mixer.SetPitch(shot.voice, pitch_);
}

void Source::Play() {
    Mixer& mixer = Device::Instance().GetMixer();
    // A pause may have covered one-shots alone. Then they resume, no main voice is found alive,
    // and the main clip starts below.
    if (paused_) {
        UnPause();
        if (mixer.IsAlive(main_)) return;
    }
    // Started again at the moment it started (two hits in one frame): it is one sound, already at its start.
    if (startTime_ == 0.0f && mixer.JustStarted(main_)) return;
    mixer.Stop(main_);
    // The start point serves one start only; the next begins at 0 unless SetTime is called again.
    const float time = std::exchange(startTime_, 0.0f);
    // The mixer may refuse and return 0, which leaves this source with no main voice.
    main_ = mixer.Start(clip_, {.oneShot = false, .loop = loop_, .gain = volume_, .pitch = pitch_, .time = time});
}

void Source::Pause() {
    // Finished one-shots must go first, or their ids would make a silent source count as paused.
    PruneOneShots();
    Mixer& mixer = Device::Instance().GetMixer();
    if (!mixer.IsAlive(main_) && oneShots_.empty()) return;
    paused_ = true;
    mixer.Pause(main_);
    for (const OneShot& shot : oneShots_) mixer.Pause(shot.voice);
}

void Source::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Mixer& mixer = Device::Instance().GetMixer();
    mixer.Resume(main_);
    for (const OneShot& shot : oneShots_) mixer.Resume(shot.voice);
}

void Source::Stop() {
    ReleaseVoices();
    startTime_ = 0.0f;
}

bool Source::IsPlaying() const {
    const Mixer& mixer = Device::Instance().GetMixer();
    auto sounding = [&](VoiceId id) { return mixer.IsAlive(id) && !mixer.IsPaused(id); };
    return sounding(main_) ||
           std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& shot) { return sounding(shot.voice); });
}

float Source::Time() const {
    const Mixer& mixer = Device::Instance().GetMixer();
    // With no main voice this is where the next Play will begin.
    return mixer.IsAlive(main_) ? mixer.Time(main_) : startTime_;
}

void Source::SetTime(float seconds) {
    Mixer& mixer = Device::Instance().GetMixer();
    if (mixer.IsAlive(main_)) {
        mixer.SetTime(main_, seconds);
    } else {
        startTime_ = clip_ ? Clamp(seconds, 0.0f, Mixer::LastTime(*clip_)) : 0.0f;
    }
}

void Source::PlayOneShot(std::shared_ptr<Clip> clip, float volumeScale) {
    PruneOneShots();
    // The finite upper limit matters at volume 0: zero times infinity would be NaN, which the cap
    // in OneShotGain lets through.
    const float scale = Clamp(volumeScale, 0.0f, std::numeric_limits<float>::max());
    const VoiceId voice = Device::Instance().GetMixer().Start(
        std::move(clip), {.oneShot = true, .loop = false, .gain = OneShotGain(volume_, scale), .pitch = pitch_});
    if (voice != 0) oneShots_.push_back({voice, scale});
}

}  // namespace engine::audio
