#pragma once
// Private to the audio device: an open OpenAL device and context, its pool of sources and the clips' buffers.

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::audio {

class Clip;

/// An open OpenAL output, the system's or a loopback one that renders on demand, current while it lives.
class AlOutput {
public:
    static constexpr int kLoopbackRate = 48000;
    static constexpr int kLoopbackChannels = 2;

    /// Nullptr with *error set when no device or context can be had.
    static std::unique_ptr<AlOutput> OpenSystem(int sources, std::string* error);
    static std::unique_ptr<AlOutput> OpenLoopback(int sources, std::string* error);
    ~AlOutput();
    AlOutput(const AlOutput&) = delete;
    AlOutput& operator=(const AlOutput&) = delete;

    bool IsLoopback() const { return loopback_; }
    /// False once the system's device has gone (unplugged, say).
    bool IsConnected() const;
    /// The pool made at open, possibly fewer than asked for.
    const std::vector<ALuint>& Sources() const { return sources_; }
    /// The clip's buffer, made on first use and shared; 0 when it cannot be made.
    ALuint BufferFor(const std::shared_ptr<const Clip>& clip);
    /// Deletes the buffers of clips that no longer exist. No source may still hold one (voices keep their clips).
    void ReleaseUnusedBuffers();
    /// Deletes every buffer but those of `keep`, whose sources still hold them.
    void ReleaseBuffersExcept(const std::vector<const Clip*>& keep);
    /// Mixes `frames` stereo frames of a loopback output into `out` (2 * frames floats).
    void Render(float* out, int frames);

private:
    struct DeviceCloser {
        void operator()(ALCdevice* device) const { alcCloseDevice(device); }
    };
    struct ContextDestroyer {
        void operator()(ALCcontext* context) const;
    };
    struct Buffer {
        std::weak_ptr<const Clip> clip;
        ALuint name;
    };
    using RenderSamples = void (*)(ALCdevice*, ALCvoid*, ALCsizei);

    AlOutput() = default;
    /// Makes the context with `attributes` (the pool's size is added) and the pool of sources.
    bool Start(int sources, std::vector<ALCint> attributes, std::string* error);
    void DeleteBuffer(const Buffer& buffer);

    std::unique_ptr<ALCdevice, DeviceCloser> device_;
    std::unique_ptr<ALCcontext, ContextDestroyer> context_;
    bool loopback_ = false;
    bool canDisconnect_ = false;
    RenderSamples render_ = nullptr;
    std::vector<ALuint> sources_;
    std::unordered_map<const Clip*, Buffer> buffers_;
};

}  // namespace engine::audio
