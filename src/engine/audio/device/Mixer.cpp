#include "engine/audio/device/Mixer_al.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/device/Clip.h"
#include "platform/Log.h"

namespace engine::audio {
namespace {

// A longer step is cut short: the game never takes one (its frames are clamped far below), and rendering it
// would only stall.
constexpr float kMaxUpdateSeconds = 60.0f;
constexpr int kRenderChunkFrames = 4096;
// A step like 0.7f falls a hair short of its whole frame count; this much short still counts as the whole.
constexpr double kFrameSlack = 1e-3;

ALint SourceState(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

// Plays a source that is paused or not yet started, and leaves a finished one alone (alSourcePlay would restart it).
void PlayIfHeld(ALuint source) {
    const ALint state = SourceState(source);
    if (state == AL_PAUSED || state == AL_INITIAL) alSourcePlay(source);
}

ALint FrameAt(const Clip& clip, double seconds) { return ALint(std::lround(seconds * clip.SampleRate())); }

}  // namespace

Mixer::~Mixer() { Close(); }

bool Mixer::Open(DeviceMode mode) {
    Close();
    if (mode == DeviceMode::Silent) return true;
    std::string error;
    output_ = mode == DeviceMode::Loopback ? AlOutput::OpenLoopback(kMaxVoices, &error)
                                           : AlOutput::OpenSystem(kMaxVoices, &error);
    if (!output_) {
        platform::Warning("audio: {}; playing on without sound", error);
        return false;
    }
    mode_ = mode;
    freeSources_ = output_->Sources();
    return true;
}

void Mixer::Close() {
    for (auto& [id, voice] : voices_) Release(voice);
    voices_.clear();
    freeSources_.clear();
    output_.reset();
    mode_ = DeviceMode::Silent;
    capturing_ = false;
    capture_.clear();
    pendingFrames_ = 0.0;
}

void Mixer::Update(float deltaSeconds) {
    const float step = deltaSeconds > 0.0f ? std::min(deltaSeconds, kMaxUpdateSeconds) : 0.0f;  // NaN too
    if (output_ && !output_->IsConnected()) FallBackToSilent("the sound device was lost");
    if (output_ && output_->IsLoopback()) Render(step);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& voice = it->second;
        bool finished = false;
        if (voice.source != 0) {
            const ALint state = SourceState(voice.source);
            if (state == AL_STOPPED) {
                finished = true;
            } else if (state == AL_PLAYING || state == AL_PAUSED) {
                ALint frame = 0;
                alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &frame);
                voice.clock = double(frame) / voice.clip->SampleRate();
            }
        } else if (Sounding(voice)) {
            const double length = voice.clip->Length();
            voice.clock += double(step) * voice.pitch;
            if (voice.clock >= length) {
                if (voice.loop) {
                    voice.clock = std::fmod(voice.clock, length);
                } else {
                    finished = true;
                }
            }
        }
        if (finished) {
            Release(voice);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    if (output_) output_->ReleaseUnusedBuffers();
}

void Mixer::Render(float deltaSeconds) {
    pendingFrames_ += double(deltaSeconds) * AlOutput::kLoopbackRate;
    const auto frames = std::int64_t(std::floor(pendingFrames_ + kFrameSlack));
    if (frames <= 0) return;
    pendingFrames_ -= double(frames);
    scratch_.resize(std::size_t(kRenderChunkFrames) * AlOutput::kLoopbackChannels);
    for (std::int64_t done = 0; done < frames;) {
        const int chunk = int(std::min<std::int64_t>(kRenderChunkFrames, frames - done));
        output_->Render(scratch_.data(), chunk);
        if (capturing_) {
            capture_.insert(capture_.end(), scratch_.begin(),
                            scratch_.begin() + std::ptrdiff_t(chunk) * AlOutput::kLoopbackChannels);
        }
        done += chunk;
    }
}

void Mixer::StartCapture() {
    capturing_ = true;
    capture_.clear();
}

std::vector<float> Mixer::TakeCapture() { return std::exchange(capture_, {}); }

void Mixer::SetAppPaused(bool paused) {
    if (paused == appPaused_) return;
    appPaused_ = paused;
    for (auto& [id, voice] : voices_) {
        if (voice.source == 0 || voice.paused) continue;
        if (paused) {
            alSourcePause(voice.source);
        } else {
            PlayIfHeld(voice.source);
        }
    }
}

void Mixer::ReleaseIdleSounds() {
    if (!output_) return;
    std::vector<const Clip*> playing;
    for (const auto& [id, voice] : voices_)
        if (voice.source != 0) playing.push_back(voice.clip.get());
    output_->ReleaseBuffersExcept(playing);
}

VoiceId Mixer::Start(std::shared_ptr<const Clip> clip, const VoiceStart& start) {
    if (!clip || clip->IsEmpty()) return 0;
    if (voices_.size() >= std::size_t(kMaxVoices)) EndOldest();
    Voice voice;
    voice.clip = clip;
    voice.oneShot = start.oneShot;
    voice.loop = start.loop;
    voice.pitch = start.pitch;
    voice.clock = std::clamp(double(start.time), 0.0, double(LastTime(*clip)));
    if (output_ && !freeSources_.empty()) {
        // Without a buffer the voice still keeps time on its clock, silently, like any other.
        if (const ALuint buffer = output_->BufferFor(clip)) {
            voice.source = freeSources_.back();
            freeSources_.pop_back();
            alSourcei(voice.source, AL_BUFFER, ALint(buffer));
            alSourcei(voice.source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
            alSourcef(voice.source, AL_GAIN, start.gain);
            alSourcef(voice.source, AL_PITCH, voice.pitch);
            alSourcei(voice.source, AL_SAMPLE_OFFSET, FrameAt(*clip, voice.clock));
            if (!appPaused_) alSourcePlay(voice.source);
        }
    }
    const VoiceId id = nextId_++;
    voices_.emplace(id, std::move(voice));
    if (observer_ && start.gain > 0.0f) observer_(*clip, start.gain);
    return id;
}

void Mixer::EndOldest() {
    auto victim = std::find_if(voices_.begin(), voices_.end(), [](const auto& entry) { return entry.second.oneShot; });
    if (victim == voices_.end()) victim = voices_.begin();
    Release(victim->second);
    voices_.erase(victim);
}

void Mixer::Release(Voice& voice) {
    if (voice.source == 0) return;
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    freeSources_.push_back(voice.source);
    voice.source = 0;
}

void Mixer::FallBackToSilent(const std::string& reason) {
    platform::Warning("audio: {}; playing on without sound", reason);
    // The device has stopped every source already: the voices go on from where their clocks last stood.
    for (auto& [id, voice] : voices_) voice.source = 0;
    freeSources_.clear();
    output_.reset();
    mode_ = DeviceMode::Silent;
}

bool Mixer::IsPaused(VoiceId id) const {
    auto found = voices_.find(id);
    return found != voices_.end() && found->second.paused;
}

void Mixer::Stop(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    Release(found->second);
    voices_.erase(found);
}

void Mixer::Pause(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end() || found->second.paused) return;
    found->second.paused = true;
    if (found->second.source != 0 && !appPaused_) alSourcePause(found->second.source);
}

void Mixer::Resume(VoiceId id) {
    auto found = voices_.find(id);
    if (found == voices_.end() || !found->second.paused) return;
    found->second.paused = false;
    if (found->second.source != 0 && !appPaused_) PlayIfHeld(found->second.source);
}

float Mixer::Time(VoiceId id) const {
    auto found = voices_.find(id);
    if (found == voices_.end()) return 0.0f;
    const Voice& voice = found->second;
    if (voice.source != 0) {
        const ALint state = SourceState(voice.source);
        // Finished on the device but not yet retired by an update.
        if (state == AL_STOPPED) return voice.clip->Length();
        if (state == AL_PLAYING || state == AL_PAUSED) {
            ALint frame = 0;
            alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &frame);
            return float(double(frame) / voice.clip->SampleRate());
        }
    }
    return float(voice.clock);
}

void Mixer::SetTime(VoiceId id, float seconds) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    Voice& voice = found->second;
    const float last = LastTime(*voice.clip);
    voice.clock = seconds > 0.0f ? std::min(seconds, last) : 0.0f;
    if (voice.source != 0) alSourcei(voice.source, AL_SAMPLE_OFFSET, FrameAt(*voice.clip, voice.clock));
}

void Mixer::SetGain(VoiceId id, float gain) {
    auto found = voices_.find(id);
    if (found != voices_.end() && found->second.source != 0) alSourcef(found->second.source, AL_GAIN, gain);
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    found->second.pitch = pitch;
    if (found->second.source != 0) alSourcef(found->second.source, AL_PITCH, pitch);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    auto found = voices_.find(id);
    if (found == voices_.end()) return;
    found->second.loop = loop;
    if (found->second.source != 0) alSourcei(found->second.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

float Mixer::LastTime(const Clip& clip) {
    return clip.Frames() > 0 ? float(double(clip.Frames() - 1) / clip.SampleRate()) : 0.0f;
}

}  // namespace engine::audio
