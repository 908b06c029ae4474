#pragma once
// Private to the audio device: the voices that play, whether or not a device sounds them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/device/AlOutput_al.h"
#include "engine/audio/device/Device.h"

namespace engine::audio {

using VoiceId = std::uint64_t;  // 0 is no voice; ids are never reused, so a stale one is simply not found

/// How a voice starts.
struct VoiceStart {
    bool oneShot = false;
    bool loop = false;
    float gain = 1.0f;
    float pitch = 1.0f;
    float time = 0.0f;
};

/// Keeps the state of every voice on a clock of its own, and sounds them through an OpenAL output when there is one.
class Mixer {
public:
    static constexpr int kMaxVoices = 32;

    Mixer() = default;
    ~Mixer();

    bool Open(DeviceMode mode);
    void Close();
    DeviceMode Mode() const { return mode_; }
    void Update(float deltaSeconds);
    void StartCapture();
    std::vector<float> TakeCapture();
    void SetAppPaused(bool paused);
    void ReleaseIdleSounds();
    void SetObserver(std::function<void(const Clip&, float)> observer) { observer_ = std::move(observer); }

    /// Starts a voice, taking the oldest one-shot's place (or else the oldest voice's) when all are busy.
    /// Returns 0 for a missing or empty clip.
    VoiceId Start(std::shared_ptr<const Clip> clip, const VoiceStart& start);
    bool IsAlive(VoiceId id) const { return voices_.contains(id); }
    bool IsPaused(VoiceId id) const;
    void Stop(VoiceId id);
    void Pause(VoiceId id);
    void Resume(VoiceId id);
    float Time(VoiceId id) const;
    void SetTime(VoiceId id, float seconds);
    void SetGain(VoiceId id, float gain);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);

    /// The furthest a voice may be placed in `clip`: its last frame, since OpenAL refuses the very end.
    static float LastTime(const Clip& clip);

private:
    struct Voice {
        std::shared_ptr<const Clip> clip;
        bool oneShot = false;
        bool loop = false;
        bool paused = false;  // by its source, as against the application's pause
        float pitch = 1.0f;
        double clock = 0.0;  // seconds into the clip; the truth where no OpenAL source sounds it
        ALuint source = 0;   // 0: kept on the clock alone
    };

    bool Sounding(const Voice& voice) const { return !voice.paused && !appPaused_; }
    void Release(Voice& voice);
    void EndOldest();
    void Render(float deltaSeconds);
    void FallBackToSilent(const std::string& reason);

    DeviceMode mode_ = DeviceMode::Silent;
    std::unique_ptr<AlOutput> output_;
    std::vector<ALuint> freeSources_;
    std::map<VoiceId, Voice> voices_;  // in start order
    VoiceId nextId_ = 1;
    bool appPaused_ = false;
    bool capturing_ = false;
    std::vector<float> capture_;
    std::vector<float> scratch_;
    double pendingFrames_ = 0.0;  // the part of a frame not yet rendered, so that many short updates add up exactly
    std::function<void(const Clip&, float)> observer_;
};

}  // namespace engine::audio
