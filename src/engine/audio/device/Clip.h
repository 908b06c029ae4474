#pragma once
// A decoded sound kept in memory as interleaved float samples.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::audio {

/// A decoded sound, kept as interleaved float PCM; shared by every source that plays it.
class Clip {
public:
    /// Decodes a wav, ogg or flac file. On failure returns nullptr and, when given, sets *error to a readable reason.
    static std::shared_ptr<Clip> Load(const std::filesystem::path& path, std::string* error);
    /// Reads only the file's description now (rate, channels, length) and decodes the sound on first use, so a
    /// clip that is never played costs no memory. Fails as Load does when the file cannot be opened; a file that
    /// breaks later plays as silence, with a warning.
    static std::shared_ptr<Clip> Open(const std::filesystem::path& path, std::string* error);
    /// A clip from samples in memory. A bad rate or channel count gives an empty (silent) clip; a trailing
    /// partial frame is dropped and samples that are not finite become silence.
    static std::shared_ptr<Clip> FromSamples(std::string name, int sampleRate, int channels,
                                             std::vector<float> interleaved);

    const std::string& Name() const { return name_; }
    /// Seconds at normal pitch.
    float Length() const;
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    const std::vector<float>& Samples() const {
        Decode();
        return samples_;
    }
    /// Samples per channel.
    std::size_t Frames() const {
        return decoded_.load(std::memory_order_acquire) ? samples_.size() / std::size_t(channels_) : frames_;
    }
    bool IsEmpty() const { return Frames() == 0; }
    /// False until a clip opened from its file is first used.
    bool IsDecoded() const { return decoded_.load(std::memory_order_acquire); }
    /// The sound as 16-bit samples, interleaved, for the device: mono stays mono, and channels beyond the stereo
    /// pair are dropped (a surround mix has no meaning for a flat game). A clip not held decoded is read straight
    /// from its file, without keeping its float samples. Empty when the file breaks (with a warning).
    std::vector<int16_t> StereoPcm16() const;
    /// True for a clip opened from its file: it can be read a piece at a time (ClipStream).
    bool HasFile() const { return !source_.empty(); }
    /// Lets go of the decoded samples of a clip opened from its file once the device holds its own copy; they are
    /// decoded again if asked for. A clip made from samples keeps them.
    void DropSamples() const;

private:
    friend class ClipStream;
    Clip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    Clip(std::string name, int sampleRate, int channels, std::size_t frames, std::filesystem::path source);
    void Decode() const {
        if (!decoded_.load(std::memory_order_acquire)) DecodeNow();
    }
    void DecodeNow() const;

    std::string name_;
    int sampleRate_;
    int channels_;
    mutable std::vector<float> samples_;
    mutable std::size_t frames_ = 0;  // what the file says, or what decoding found, while not held decoded
    std::filesystem::path source_;    // the file still to decode, when opened lazily
    mutable std::atomic<bool> decoded_{true};
    mutable std::mutex decoding_;
};

/// Reads a clip from its file a piece at a time, as 16-bit samples the way StereoPcm16 gives them whole: for sounds
/// too long to keep in memory, such as music.
class ClipStream {
public:
    /// Null, with a warning, when the clip has no file or the file no longer opens as it did.
    static std::unique_ptr<ClipStream> Open(const Clip& clip);
    ~ClipStream();
    ClipStream(const ClipStream&) = delete;
    ClipStream& operator=(const ClipStream&) = delete;

    /// Replaces `out` with up to `frames` frames from where the stream stands; fewer at the end, none past it or
    /// when the file breaks (with a warning).
    std::size_t Read(std::size_t frames, std::vector<int16_t>& out);
    /// Goes to `frame` (the start, or the end when past it).
    void Seek(std::size_t frame);
    /// Frames a read gives: one or two channels.
    int Channels() const { return kept_; }

private:
    ClipStream() = default;
    struct File;
    std::unique_ptr<File> file_;
    std::string name_;
    int channels_ = 0;
    int kept_ = 0;
    std::vector<float> chunk_;
};

}  // namespace engine::audio
