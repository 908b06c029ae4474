#include "engine/audio/device/Clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <cmath>

#include "platform/Log.h"

namespace engine::audio {
namespace {

constexpr int kFallbackSampleRate = 48000;
// Frames decoded per read; the file's own frame count is not trusted for the allocation.
constexpr sf_count_t kReadFrames = 16384;
// 256 MiB of floats: far beyond any music loop, small enough that a lying header cannot exhaust memory.
constexpr std::size_t kMaxSamples = std::size_t(64) << 20;

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndFilePtr = std::unique_ptr<SNDFILE, SndFileCloser>;

std::shared_ptr<Clip> Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return nullptr;
}

/// Opens a sound file and checks what it says of itself.
SndFilePtr OpenFile(const std::filesystem::path& path, SF_INFO& info, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        Fail(error, fmt::format("{}: is a folder", path.string()));
        return nullptr;
    }
    info = SF_INFO{};
    SndFilePtr file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        Fail(error, fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
        return nullptr;
    }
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
        const sf_count_t read = sf_readf_float(file, chunk.data(), kReadFrames);
        if (read <= 0) break;
        const std::size_t count = std::size_t(read) * channels;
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

}  // namespace

Clip::Clip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

float Clip::Length() const { return float(double(Frames()) / sampleRate_); }

std::shared_ptr<Clip> Clip::FromSamples(std::string name, int sampleRate, int channels,
                                        std::vector<float> interleaved) {
    if (sampleRate <= 0 || channels <= 0) {
        return std::shared_ptr<Clip>(new Clip(std::move(name), kFallbackSampleRate, 1, {}));
    }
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
    return FromSamples(path.stem().string(), info.samplerate, info.channels, std::move(samples));
}

std::shared_ptr<Clip> Clip::Open(const std::filesystem::path& path, std::string* error) {
    SF_INFO info{};
    if (!OpenFile(path, info, error)) return nullptr;
    // The length the file gives is only a promise until it is decoded, and never more than a clip may hold.
    const std::size_t frames =
        std::min(std::size_t(std::max<sf_count_t>(info.frames, 0)), kMaxSamples / std::size_t(info.channels));
    return std::shared_ptr<Clip>(new Clip(path.stem().string(), info.samplerate, info.channels, frames, path));
}

Clip::Clip(std::string name, int sampleRate, int channels, std::size_t frames, std::filesystem::path source)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frames_(frames),
      source_(std::move(source)),
      decoded_(false) {}

void Clip::DecodeNow() const {
    std::lock_guard lock(decoding_);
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
        samples.clear();
    }
    for (float& sample : samples)
        if (!std::isfinite(sample)) sample = 0.0f;
    samples.resize(samples.size() - samples.size() % std::size_t(channels_));
    samples_ = std::move(samples);
    decoded_.store(true, std::memory_order_release);
}

void Clip::DropSamples() const {
    if (source_.empty()) return;
    std::lock_guard lock(decoding_);
    if (!decoded_.load(std::memory_order_relaxed)) return;
    // The length stays what decoding found.
    frames_ = samples_.size() / std::size_t(channels_);
    std::vector<float>().swap(samples_);
    decoded_.store(false, std::memory_order_release);
}

}  // namespace engine::audio
