#pragma once
// The process's sound output: the system's device, a loopback one that renders into memory, or none.

#include <functional>
#include <memory>
#include <vector>

namespace engine::audio {

class Clip;
class Mixer;

/// How Device::Open reaches the speakers. Default falls back to Silent, with one log line, when there is no device.
enum class DeviceMode { Default, Loopback, Silent };

/// The output device, one of the engine's services. Until opened, and after Close, it behaves as Silent.
class Device {
public:
    /// The one the engine's services hold.
    static Device& Instance();
    Device();
    ~Device();

    /// Closes what was open, then opens `mode`. Returns false only when it had to fall back to Silent.
    bool Open(DeviceMode mode);
    /// Stops every voice and releases the device.
    void Close();
    bool IsSilent() const;
    DeviceMode Mode() const;

    /// Once a frame: retires finished voices and advances the clock of those with no device behind them. In Loopback
    /// mode it renders exactly `deltaSeconds` of 48 kHz stereo float audio, kept while capturing.
    void Update(float deltaSeconds);
    /// Begins keeping what is mixed (Loopback mode only), dropping anything kept before.
    void StartCapture();
    /// Interleaved stereo float of what was mixed since StartCapture or the last take; capturing goes on.
    std::vector<float> TakeCapture();

    /// Lets the device forget the sound of every clip no voice is playing; a clip plays again from its file (or
    /// its samples) when next started. For scene changes, when the old scene's sounds are done with.
    void ReleaseIdleSounds();
    /// Application pause: pauses every voice, and on resume restarts only those that were playing.
    void SetPaused(bool paused);
    /// Told of every audible Play and PlayOneShot, with the volume it starts at.
    void SetPlayObserver(std::function<void(const Clip&, float volume)> observer);

    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

private:
    friend class Source;
    Mixer& GetMixer() { return *mixer_; }

    std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine::audio
