#include "engine/audio/device/Clip.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <cmath>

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
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return Fail(error, fmt::format("{}: is a folder", path.string()));
    SF_INFO info{};
    SndFilePtr file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) return Fail(error, fmt::format("{}: {}", path.string(), sf_strerror(nullptr)));
    if (info.channels <= 0 || info.samplerate <= 0) {
        return Fail(error, fmt::format("{}: no channels or no sample rate", path.string()));
    }
    const std::size_t channels = std::size_t(info.channels);
    std::vector<float> samples;
    std::vector<float> chunk(std::size_t(kReadFrames) * channels);
    for (;;) {
        const sf_count_t read = sf_readf_float(file.get(), chunk.data(), kReadFrames);
        if (read <= 0) break;
        const std::size_t count = std::size_t(read) * channels;
        if (samples.size() + count > kMaxSamples) {
            return Fail(error,
                        fmt::format("{}: longer than the {} samples a clip may hold", path.string(), kMaxSamples));
        }
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + std::ptrdiff_t(count));
    }
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        return Fail(error, fmt::format("{}: {}", path.string(), sf_strerror(file.get())));
    }
    return FromSamples(path.stem().string(), info.samplerate, info.channels, std::move(samples));
}

}  // namespace engine::audio
