#pragma once
// Private to the audio device: the voices that play, whether or not a device sounds them.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/device/AlOutput_al.h"
#include "engine/audio/device/Clip.h"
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
    /// Returns 0 for a missing or empty clip, and for a clip that already started since the last update, unless
    /// both are loops: two at one moment are the same sound twice as loud, never two sounds. A loop's source must
    /// hold its voice, so music is left to its callers.
    VoiceId Start(std::shared_ptr<const Clip> clip, const VoiceStart& start);
    bool IsAlive(VoiceId id) const { return voices_.contains(id); }
    /// True for a voice started since the last update and not paused: it is at its very beginning.
    bool JustStarted(VoiceId id) const;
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

    /// Clips from files longer than this play from their files a piece at a time instead of from one buffer.
    static constexpr float kStreamAboveSeconds = 8.0f;
    static constexpr int kStreamBuffers = 8;
    static constexpr float kStreamBufferSeconds = 0.5f;  // so a source has 4 s queued: longer than a frame can stall

private:
    /// A voice that plays its clip from the file: a few buffers queued on its source, refilled as they play.
    struct Stream {
        struct Piece {
            ALuint buffer;
            std::size_t from;    // the clip frame it starts at
            std::size_t frames;  // how many it holds
            int pass;            // of the loop
        };
        std::unique_ptr<ClipStream> reader;
        std::vector<ALuint> spare;  // buffers not queued
        std::deque<Piece> queued;   // oldest first
        std::size_t readAt = 0;     // the clip frame the reader stands at
        bool atEnd = false;         // read to the end, not looping
        int pass = 0;               // the loop's pass the reader is in
        int lastPass = 0;           // the pass that ends the voice, once looping is off
        std::vector<int16_t> samples;
    };

    struct Voice {
        std::shared_ptr<const Clip> clip;
        bool oneShot = false;
        bool loop = false;
        std::uint64_t startUpdate = 0;  // the update it started after
        bool paused = false;            // by its source, as against the application's pause
        float pitch = 1.0f;
        double clock = 0.0;              // seconds into the clip; the truth where no OpenAL source sounds it
        ALuint source = 0;               // 0: kept on the clock alone
        std::unique_ptr<Stream> stream;  // set when the source plays from the file
    };

    bool Sounding(const Voice& voice) const { return !voice.paused && !appPaused_; }
    void Release(Voice& voice);
    /// Gives a streaming voice's source its buffer, or starts it streaming; false when it can do neither.
    bool Attach(Voice& voice);
    /// Takes back the pieces played and queues new ones.
    void Feed(Voice& voice);
    void FeedStreams();
    /// Empties the source's queue and starts reading at `frame`; the source is left as not yet played.
    void Restart(Voice& voice, std::size_t frame);
    /// Seconds into the clip, from the source.
    double SourceTime(const Voice& voice) const;
    /// The queued piece the source is playing, and how many frames into it; null when none is.
    const Stream::Piece* PlayingPiece(const Voice& voice, std::size_t* into) const;
    /// True when the piece playing is of a later pass than the last one, after looping was turned off.
    bool PlaysPastLastPass(const Voice& voice) const;
    void EndOldest();
    void Render(float deltaSeconds);
    void FallBackToSilent(const std::string& reason);

    DeviceMode mode_ = DeviceMode::Silent;
    std::unique_ptr<AlOutput> output_;
    std::vector<ALuint> freeSources_;
    std::map<VoiceId, Voice> voices_;  // in start order
    VoiceId nextId_ = 1;
    std::uint64_t updates_ = 0;
    bool appPaused_ = false;
    bool capturing_ = false;
    std::vector<float> capture_;
    std::vector<float> scratch_;
    double pendingFrames_ = 0.0;  // the part of a frame not yet rendered, so that many short updates add up exactly
    std::function<void(const Clip&, float)> observer_;
};

}  // namespace engine::audio
