#pragma once
// Small fixtures for the audio tests: tones, loudness, and a device opened in a given mode.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/device/Clip.h"
#include "engine/audio/device/Device.h"
#include "engine/audio/device/Source.h"

namespace engine::audio::testing {

constexpr int kRate = 48000;  // the loopback's rate, so a clip frame is an output frame
constexpr float kStep = 1.0f / 60.0f;

/// A sine tone; mono, or stereo with the tone on the left only.
inline std::shared_ptr<Clip> Tone(float seconds, float amplitude = 0.25f, float hz = 440.0f, bool leftOnly = false) {
    const int frames = int(std::lround(seconds * kRate));
    const int channels = leftOnly ? 2 : 1;
    std::vector<float> samples(std::size_t(frames * channels), 0.0f);
    for (int i = 0; i < frames; ++i) {
        samples[std::size_t(i * channels)] = amplitude * float(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
    }
    return Clip::FromSamples("tone", kRate, channels, std::move(samples));
}

inline void PutLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xff));
}

/// A 16-bit PCM RIFF/WAVE file, written byte by byte.
inline std::string Wav(int rate, int channels, const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    std::string out = "RIFF";
    PutLe(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, std::uint32_t(channels), 2);
    PutLe(out, std::uint32_t(rate), 4);
    PutLe(out, std::uint32_t(rate * channels * 2), 4);
    PutLe(out, std::uint32_t(channels * 2), 2);
    PutLe(out, 16, 2);
    out += "data";
    PutLe(out, dataBytes, 4);
    for (std::int16_t s : samples) PutLe(out, std::uint16_t(s), 2);
    return out;
}

/// Root mean square of stereo frames [from, to) of one channel (0 left, 1 right) or both (-1).
inline double Rms(const std::vector<float>& stereo, double fromSeconds, double toSeconds, int channel = -1) {
    const std::size_t frames = stereo.size() / 2;
    const std::size_t from = std::min(frames, std::size_t(fromSeconds * kRate));
    const std::size_t to = std::min(frames, std::size_t(toSeconds * kRate));
    double sum = 0.0;
    std::size_t count = 0;
    for (std::size_t f = from; f < to; ++f) {
        for (int c = 0; c < 2; ++c) {
            if (channel >= 0 && c != channel) continue;
            sum += double(stereo[f * 2 + std::size_t(c)]) * stereo[f * 2 + std::size_t(c)];
            ++count;
        }
    }
    return count ? std::sqrt(sum / double(count)) : 0.0;
}

/// Advances the device by `seconds` in frame-sized steps.
inline void Advance(float seconds) {
    for (float done = 0.0f; done + kStep / 2 < seconds; done += kStep) Device::Instance().Update(kStep);
}

/// Advances the device by `seconds` and returns what it mixed meanwhile.
inline std::vector<float> Hear(float seconds) {
    Device::Instance().StartCapture();
    Advance(seconds);
    return Device::Instance().TakeCapture();
}

/// Opens the device in the parameter's mode for each test and closes it after.
class DeviceModeTest : public ::testing::TestWithParam<DeviceMode> {
protected:
    void SetUp() override { ASSERT_TRUE(Device::Instance().Open(GetParam())); }
    void TearDown() override {
        Device::Instance().SetPlayObserver(nullptr);
        Device::Instance().SetPaused(false);
        Device::Instance().Close();
    }
};

/// The same, in loopback mode alone, for tests that listen.
class LoopbackTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Device::Instance().Open(DeviceMode::Loopback)); }
    void TearDown() override {
        Device::Instance().SetPaused(false);
        Device::Instance().Close();
    }
};

inline std::string ModeName(const ::testing::TestParamInfo<DeviceMode>& info) {
    return info.param == DeviceMode::Silent ? "Silent" : "Loopback";
}

}  // namespace engine::audio::testing
