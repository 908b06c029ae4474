/*
 * Reads sound files through libsndfile, either whole into float samples or piece by piece as
 * 16-bit samples for the device. Load decodes at once, while Open keeps just the header's figures
 * and the path, so DecodeNow and StereoPcm16 open the file again later and refuse it if its rate
 * or channel count has changed. The samples, frame count and decoded flag change inside const
 * methods, and those changes are made while holding decoding_. ClipStream has its own file handle
 * and position, so it leaves that shared state alone.
 */
#include "engine/audio/device/Clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace engine::audio {
namespace {

// Stands in for a bad rate in FromSamples, so that Length has a divisor other than zero.
constexpr int kFallbackSampleRate = 48000;
// Frames decoded per read; the file's own frame count is not trusted for the allocation.
constexpr sf_count_t kReadFrames = 16384;
// 256 MiB of floats: far beyond any music loop, small enough that a lying header cannot exhaust memory.
constexpr std::size_t kMaxSamples = std::size_t(64) << 20;

// Closes the handle on every return path, including the early ones after a failed check.
struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

// Callers here use just the message it stores and return their own null or false.
std::shared_ptr<Clip> Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return nullptr;
}

/// Opens a sound file and checks what it says of itself.
SndFilePtr OpenFile(const std::filesystem::path& path, SF_INFO& info, std::string* error) {
    // The error_code overload does not throw. If the check itself fails, the path counts as no
    // folder and sf_open reports the trouble.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        Fail(error, fmt::format("{}: is a folder", path.string()));
        return nullptr;
    }
    // libsndfile expects a zeroed format when it opens a file for reading.
    info = SF_INFO{};
    SndFilePtr file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        // With no handle to ask, a null argument fetches the reason for the last failed open.
        Fail(error, fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
        return nullptr;
    }
    // Both values are divisors later, in Frames and Length, so a zero must not get past here.
    if (info.channels <= 0 || info.samplerate <= 0) {
        Fail(error, fmt::format("{}: no channels or no sample rate", path.string()));
        return nullptr;
    }
    return file;
}

/// Decodes the rest of an opened file; false with a reason when it breaks or runs too long.
bool ReadAll(SNDFILE* file, const SF_INFO& info, const std::filesystem::path& path, std::vector<float>& samples,
             std::string* error) {
    const std::size_t channels = std::size_t(info.channels);
    std::vector<float> chunk(std::size_t(kReadFrames) * channels);
    for (;;) {
        // Counts frames, not floats: 16384 stereo frames fill 32768 floats. It gives 0 at the end
        // and also on a failure, which the sf_error check after the loop tells apart.
        const sf_count_t read = sf_readf_float(file, chunk.data(), kReadFrames);
        if (read <= 0) break;
        const std::size_t count = std::size_t(read) * channels;
        // Tested before the insert, so the vector never grows beyond the limit.
        if (samples.size() + count > kMaxSamples) {
            Fail(error, fmt::format("{}: longer than the {} samples a clip may hold", path.string(), kMaxSamples));
            return false;
        }
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(count));
    }
    if (sf_error(file) != SF_ERR_NO_ERROR) {
        Fail(error, fmt::format("{}: {}", path.string(), sf_strerror(file)));
        return false;
    }
    return true;
}

// Music streams through here all the time it plays. Adding and taking away 1.5 * 2^23 rounds any float of less
// than 2^22 to the nearest whole number, ties to even, as lrint does in the default rounding, without the call.
int16_t ToPcm16(float sample) {
    // Floats between 2^23 and 2^24 lie exactly 1 apart, so the sum has no room for a fraction. A
    // sample of 0.5 scales to 16383.5 and comes out as 16384, the even neighbour.
    constexpr float kRound = 12582912.0f;
    // NaN would pass through the clamp, and converting it to an integer is undefined.
    if (!std::isfinite(sample)) return 0;
    const float scaled = std::clamp(sample, -1.0f, 1.0f) * 32767.0f;
    // The order of the two operations does the rounding. A build that lets the compiler regroup
    // float arithmetic could cancel them and truncate instead.
    return int16_t((scaled + kRound) - kRound);
}

/// Appends `frames` frames of `channels` interleaved floats, keeping at most the first two channels.
void AppendPcm16(const float* in, std::size_t frames, std::size_t channels, std::vector<int16_t>& out) {
    const std::size_t kept = std::min<std::size_t>(channels, 2);
    const std::size_t at = out.size();
    out.resize(at + frames * kept);
    // Taken after the resize, which may move the storage.
    int16_t* to = out.data() + at;
    for (std::size_t f = 0; f < frames; ++f)
        for (std::size_t c = 0; c < kept; ++c) *to++ = ToPcm16(in[f * channels + c]);
}

}  // namespace

// Converts the float samples if they are held, or else the file chunk by chunk, so that a long
// clip never needs its whole float copy in memory.
std::vector<int16_t> Clip::StereoPcm16() const {
    const std::size_t channels = std::size_t(channels_);
    std::vector<int16_t> out;
    if (decoded_.load(std::memory_order_acquire) || source_.empty()) {
        const auto& in = Samples();
        out.reserve(in.size() / channels * std::min<std::size_t>(channels, 2));
        AppendPcm16(in.data(), in.size() / channels, channels, out);
        return out;
    }
    // Held for the whole read, because frames_ is rewritten below and DecodeNow and DropSamples
    // change the same state under this lock.
    std::lock_guard lock(decoding_);
    SF_INFO info{};
    std::string why;
    SndFilePtr file = OpenFile(source_, info, &why);
    if (file && (info.channels != channels_ || info.samplerate != sampleRate_))
        why = fmt::format("{}: changed since it was opened", source_.string());
    if (file && why.empty()) {
        // The frame count may still be the header's promise. It merely sizes the reservation, and
        // the vector grows if the file holds more.
        out.reserve(frames_ * std::min<std::size_t>(channels, 2));
        std::vector<float> chunk(std::size_t(kReadFrames) * channels);
        std::size_t frames = 0;
        for (;;) {
            const sf_count_t read = sf_readf_float(file.get(), chunk.data(), kReadFrames);
            if (read <= 0) break;
            frames += std::size_t(read);
            // Counts the file's channels, not the one or two kept, so the limit falls at the same
            // length as in ReadAll.
            if (frames * channels > kMaxSamples) {
                why = fmt::format("{}: longer than the {} samples a clip may hold", source_.string(), kMaxSamples);
                break;
            }
            AppendPcm16(chunk.data(), std::size_t(read), channels, out);
        }
        if (why.empty() && sf_error(file.get()) != SF_ERR_NO_ERROR)
            why = fmt::format("{}: {}", source_.string(), sf_strerror(file.get()));
        if (why.empty()) frames_ = frames;  // the length is what decoding found
    }
    if (!why.empty()) {
        platform::Warning("{}", why);
        // A partial sound is thrown away whole, and frames_ keeps its earlier value.
        out.clear();
    }
    return out;
}

// Leaves source_ empty and decoded_ true, so Decode never goes looking for a file.
Clip::Clip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

float Clip::Length() const { return float(double(Frames()) / sampleRate_); }

std::shared_ptr<Clip> Clip::FromSamples(std::string name, int sampleRate, int channels,
                                        std::vector<float> interleaved) {
    if (sampleRate <= 0 || channels <= 0) {
        // One channel rather than zero keeps the division in Frames defined.
        return std::shared_ptr<Clip>(new Clip(std::move(name), kFallbackSampleRate, 1, {}));
    }
    // Seven floats in two channels become six, so the size is a whole number of frames.
    interleaved.resize(interleaved.size() - interleaved.size() % std::size_t(channels));
    for (float& sample : interleaved) {
        if (!std::isfinite(sample)) sample = 0.0f;
    }
    return std::shared_ptr<Clip>(new Clip(std::move(name), sampleRate, channels, std::move(interleaved)));
}

std::shared_ptr<Clip> Clip::Load(const std::filesystem::path& path, std::string* error) {
    SF_INFO info{};
    SndFilePtr file = OpenFile(path, info, error);
    if (!file) return nullptr;
    std::vector<float> samples;
    if (!ReadAll(file.get(), info, path, samples, error)) return nullptr;
    // The path is not passed on, so a loaded clip has no file: it cannot be streamed, and
    // DropSamples leaves it as it is.
    return FromSamples(path.stem().string(), info.samplerate, info.channels, std::move(samples));
}

std::shared_ptr<Clip> Clip::Open(const std::filesystem::path& path, std::string* error) {
    SF_INFO info{};
    // The handle is a temporary that closes at once; what is kept from it is in info.
    if (!OpenFile(path, info, error)) return nullptr;
    // The length the file gives is only a promise until it is decoded, and never more than a clip may hold.
    const std::size_t frames =
        std::min(std::size_t(std::max<sf_count_t>(info.frames, 0)), kMaxSamples / std::size_t(info.channels));
    return std::shared_ptr<Clip>(new Clip(path.stem().string(), info.samplerate, info.channels, frames, path));
}

// With decoded_ false, Frames answers from frames_ until the sound is decoded.
Clip::Clip(std::string name, int sampleRate, int channels, std::size_t frames, std::filesystem::path source)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(frames),
      source_(std::move(source)),
      decoded_(false) {}

void Clip::DecodeNow() const {
    std::lock_guard lock(decoding_);
    // Another thread may have decoded the clip while this one waited for the lock. The lock
    // already orders the two, so a relaxed load is enough.
    if (decoded_.load(std::memory_order_relaxed)) return;
    std::vector<float> samples;
    std::string why;
    SF_INFO info{};
    SndFilePtr file = OpenFile(source_, info, &why);
    if (file && (info.channels != channels_ || info.samplerate != sampleRate_))
        why = fmt::format("{}: changed since it was opened", source_.string());
    else if (file && ReadAll(file.get(), info, source_, samples, &why))
        why.clear();
    if (!why.empty()) {
        platform::Warning("{}", why);
        // The clip still counts as decoded below, so a broken file plays as silence and is not
        // read again at each use.
        samples.clear();
    }
    for (float& sample : samples)
        if (!std::isfinite(sample)) sample = 0.0f;
    // Keeps whole frames, as FromSamples does, since this path does not go through it.
    samples.resize(samples.size() - samples.size() % std::size_t(channels_));
    samples_ = std::move(samples);
    // Must come after the move: a reader that sees true with an acquire load then also sees the
    // finished samples.
    decoded_.store(true, std::memory_order_release);
}

// No caller may still be using a reference from Samples, as the vector behind it is emptied here.
void Clip::DropSamples() const {
    if (source_.empty()) return;
    std::lock_guard lock(decoding_);
    if (!decoded_.load(std::memory_order_relaxed)) return;
    // The length stays what decoding found.
    frames_ = samples_.size() / std::size_t(channels_);
    // Swapping with an empty vector gives the memory back, whereas clear would keep the capacity.
    std::vector<float>().swap(samples_);
    decoded_.store(false, std::memory_order_release);
}

}  // namespace engine::audio

namespace engine::audio {

// Wraps the handle so that the header need not include libsndfile.
struct ClipStream::File {
    SndFilePtr file;
};

// Defined here because unique_ptr needs the complete File to delete it.
ClipStream::~ClipStream() = default;

std::unique_ptr<ClipStream> ClipStream::Open(const Clip& clip) {
    if (clip.source_.empty()) return nullptr;
    SF_INFO info{};
    std::string why;
    SndFilePtr file = OpenFile(clip.source_, info, &why);
    if (file && (info.channels != clip.channels_ || info.samplerate != clip.sampleRate_))
        why = fmt::format("{}: changed since it was opened", clip.source_.string());
    if (!why.empty()) {
        platform::Warning("{}", why);
        return nullptr;
    }
    std::unique_ptr<ClipStream> stream(new ClipStream());
    stream->file_ = std::make_unique<File>(File{std::move(file)});
    stream->name_ = clip.source_.string();
    // The file's own count sizes the reads, while kept_ is what callers receive: a six-channel
    // file gives two.
    stream->channels_ = clip.channels_;
    stream->kept_ = std::min(clip.channels_, 2);
    return stream;
}

std::size_t ClipStream::Read(std::size_t frames, std::vector<int16_t>& out) {
    out.clear();
    if (!file_) return 0;
    const std::size_t channels = std::size_t(channels_);
    // A request for 24000 frames gets a chunk of 16384 and is read as 16384 and then 7616.
    chunk_.resize(std::min<std::size_t>(frames, std::size_t(kReadFrames)) * channels);
    std::size_t done = 0;
    while (done < frames) {
        const auto want = sf_count_t(std::min(frames - done, chunk_.size() / channels));
        const sf_count_t read = sf_readf_float(file_->file.get(), chunk_.data(), want);
        if (read <= 0) break;
        AppendPcm16(chunk_.data(), std::size_t(read), channels, out);
        done += std::size_t(read);
    }
    // A failure also discards what this call had read so far, and with file_ gone later reads give
    // 0.
    if (sf_error(file_->file.get()) != SF_ERR_NO_ERROR) {
        platform::Warning("{}: {}", name_, sf_strerror(file_->file.get()));
        file_.reset();  // silent from here
        out.clear();
        return 0;
    }
    return done;
}

void ClipStream::Seek(std::size_t frame) {
    // After a failed seek the stream stands at its end, so the next Read gives 0 and a looping
    // voice in the mixer wraps to the start.
    if (file_ && sf_seek(file_->file.get(), sf_count_t(frame), SEEK_SET) < 0) sf_seek(file_->file.get(), 0, SEEK_END);
}

}  // namespace engine::audio
