#pragma once
// A decoded sound kept in memory as interleaved float samples.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::audio {

/// A decoded sound, kept as interleaved float PCM; shared by every source that plays it.
class Clip {
public:
    /// Decodes a wav, ogg or flac file. On failure returns nullptr and, when given, sets *error to a readable reason.
    static std::shared_ptr<Clip> Load(const std::filesystem::path& path, std::string* error);
    /// A clip from samples in memory. A bad rate or channel count gives an empty (silent) clip; a trailing
    /// partial frame is dropped and samples that are not finite become silence.
    static std::shared_ptr<Clip> FromSamples(std::string name, int sampleRate, int channels,
                                             std::vector<float> interleaved);

    const std::string& Name() const { return name_; }
    /// Seconds at normal pitch.
    float Length() const;
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    const std::vector<float>& Samples() const { return samples_; }
    /// Samples per channel.
    std::size_t Frames() const { return samples_.size() / std::size_t(channels_); }
    bool IsEmpty() const { return samples_.empty(); }

private:
    Clip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace engine::audio
