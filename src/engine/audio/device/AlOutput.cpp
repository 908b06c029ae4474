/*
 * Opens OpenAL either on the system's sound device or on a loopback device that mixes into memory,
 * and owns the sources and sample buffers made there. Both ways of opening end in Start, which
 * makes the context current; the source and buffer calls depend on that. Buffers are made on first
 * request and cached by clip address, with a weak reference that tells a living clip from a new
 * one at the same address. Until a release call or the destructor drops them, they stay in memory.
 */
#include "engine/audio/device/AlOutput_al.h"

#include <AL/alext.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/audio/device/Clip.h"

namespace engine::audio {
namespace {

using LoopbackOpen = ALCdevice* (*)(const ALCchar*);
using FormatSupported = ALCboolean (*)(ALCdevice*, ALCsizei, ALCenum, ALCenum);

}  // namespace

// OpenAL does not destroy a current context, so this one is unset first; a different current
// context is left alone.
void AlOutput::ContextDestroyer::operator()(ALCcontext* context) const {
    if (alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

std::unique_ptr<AlOutput> AlOutput::OpenSystem(int sources, std::string* error) {
    std::unique_ptr<AlOutput> output(new AlOutput());
    output->device_.reset(alcOpenDevice(nullptr));
    if (!output->device_) {
        *error = "no sound device";
        return nullptr;
    }
    output->canDisconnect_ = alcIsExtensionPresent(output->device_.get(), "ALC_EXT_disconnect") == ALC_TRUE;
    if (!output->Start(sources, {}, error)) return nullptr;
    return output;
}

std::unique_ptr<AlOutput> AlOutput::OpenLoopback(int sources, std::string* error) {
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
        *error = "OpenAL has no loopback device";
        return nullptr;
    }
    auto open = reinterpret_cast<LoopbackOpen>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto supported = reinterpret_cast<FormatSupported>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
    std::unique_ptr<AlOutput> output(new AlOutput());
    // Set only for loopback, which is why Render does nothing on a system device.
    output->render_ = reinterpret_cast<RenderSamples>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!open || !supported || !output->render_) {
        *error = "OpenAL lacks the loopback functions";
        return nullptr;
    }
    output->device_.reset(open(nullptr));
    if (!output->device_) {
        *error = "the loopback device did not open";
        return nullptr;
    }
    // Asked before Start, since the context is created with exactly this format.
    if (!supported(output->device_.get(), kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        *error = "the loopback device cannot render 48 kHz stereo float";
        return nullptr;
    }
    output->loopback_ = true;
    const std::vector<ALCint> format = {ALC_FREQUENCY,   kLoopbackRate,        ALC_FORMAT_CHANNELS_SOFT,
                                        ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT};
    if (!output->Start(sources, format, error)) return nullptr;
    return output;
}

bool AlOutput::Start(int sources, std::vector<ALCint> attributes, std::string* error) {
    // The source counts follow any format pairs, and the closing 0 ends the list as OpenAL
    // requires.
    attributes.insert(attributes.end(), {ALC_MONO_SOURCES, sources, ALC_STEREO_SOURCES, sources, 0});
    context_.reset(alcCreateContext(device_.get(), attributes.data()));
    if (!context_ || alcMakeContextCurrent(context_.get()) != ALC_TRUE) {
        *error = "no OpenAL context";
        return false;
    }
    if (alIsExtensionPresent("AL_EXT_float32") != AL_TRUE) {
        *error = "OpenAL cannot take float samples";
        return false;
    }
    // Game sound is flat: no distance fall-off, every source at the listener.
    alDistanceModel(AL_NONE);
    const bool direct = alIsExtensionPresent("AL_SOFT_direct_channels") == AL_TRUE;
    // Clears an older error, which the first check in the loop would otherwise take for a failed
    // source.
    alGetError();
    for (int i = 0; i < sources; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        // Running out is not a failure: if 32 are asked for and the 21st fails, sources_ holds 20
        // and Start still succeeds.
        if (alGetError() != AL_NO_ERROR) break;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        // Stereo clips reach the speakers as they were mixed rather than folded through the panner.
        if (direct) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        sources_.push_back(source);
    }
    return true;
}

AlOutput::~AlOutput() {
    if (!context_) return;
    // A buffer attached to a source cannot be deleted, so every source is stopped and emptied
    // before the buffers go.
    for (ALuint source : sources_) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
    }
    if (!sources_.empty()) alDeleteSources(ALsizei(sources_.size()), sources_.data());
    for (const auto& [clip, buffer] : buffers_) DeleteBuffer(buffer);
}

bool AlOutput::IsConnected() const {
    // Without the extension a lost device cannot be noticed, so the output counts as connected.
    if (!canDisconnect_) return true;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_.get(), ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

// Gives the clip's buffer, uploading it on first use. 0, OpenAL's name for no buffer, means
// failure; failures are not cached, so the next call tries again.
ALuint AlOutput::BufferFor(const std::shared_ptr<const Clip>& clip) {
    auto found = buffers_.find(clip.get());
    if (found != buffers_.end()) {
        if (found->second.clip.lock() == clip) return found->second.name;
        // An earlier clip lived at this address.
        DeleteBuffer(found->second);
        buffers_.erase(found);
    }
    // 16-bit samples: half the memory of float, and far below what a child's speaker can tell apart.
    const std::vector<int16_t> samples = clip->StereoPcm16();
    // The byte count must fit ALsizei: with a 32-bit one, at most 1,073,741,823 samples of two
    // bytes each.
    if (samples.empty() || samples.size() > std::size_t(std::numeric_limits<ALsizei>::max()) / sizeof(int16_t))
        return 0;
    alGetError();
    ALuint name = 0;
    alGenBuffers(1, &name);
    if (alGetError() != AL_NO_ERROR) return 0;
    alBufferData(name, clip->Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 ALsizei(samples.size() * sizeof(int16_t)), clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        // The name exists even though the upload failed, so it is given back here.
        alDeleteBuffers(1, &name);
        return 0;
    }
    buffers_.emplace(clip.get(), Buffer{clip, name});
    return name;
}

void AlOutput::ReleaseUnusedBuffers() {
    // The cache holds clips weakly, so an entry expires once the last owner elsewhere lets go.
    std::erase_if(buffers_, [this](const auto& entry) {
        if (!entry.second.clip.expired()) return false;
        DeleteBuffer(entry.second);
        return true;
    });
}

void AlOutput::ReleaseBuffersExcept(const std::vector<const Clip*>& keep) {
    std::erase_if(buffers_, [&](const auto& entry) {
        // Staying takes both a listed address and a living clip; an empty list therefore clears
        // the whole cache. The listed pointers are only compared, never followed.
        if (std::find(keep.begin(), keep.end(), entry.first) != keep.end() && !entry.second.clip.expired())
            return false;
        DeleteBuffer(entry.second);
        return true;
    });
}

// Needs room for two floats a frame: 480 frames, 10 ms at 48 kHz, fill 960 floats.
void AlOutput::Render(float* out, int frames) {
    if (render_ && frames > 0) render_(device_.get(), out, frames);
}

void AlOutput::DeleteBuffer(const Buffer& buffer) { alDeleteBuffers(1, &buffer.name); }

}  // namespace engine::audio
