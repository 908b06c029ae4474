// What the loopback device actually mixes: levels, overlap, silence and pitch, measured in the rendered samples.

#include <filesystem>
#include <fstream>
#include <numbers>

#include "AudioTestKit.h"

namespace engine::audio::testing {
namespace {

constexpr double kSilence = 1e-6;

// Zero crossings per second of the left channel over [from, to): twice the frequency of a tone.
double CrossingsPerSecond(const std::vector<float>& stereo, double from, double to) {
    int crossings = 0;
    for (auto f = std::size_t(from * kRate) + 1; f < std::size_t(to * kRate) && f * 2 < stereo.size(); ++f) {
        if ((stereo[(f - 1) * 2] < 0.0f) != (stereo[f * 2] < 0.0f)) ++crossings;
    }
    return crossings / (to - from);
}

TEST_F(LoopbackTest, UpdateRendersExactlyItsStep) {
    Device::Instance().StartCapture();
    Device::Instance().Update(0.7f);
    EXPECT_EQ(Device::Instance().TakeCapture().size(), std::size_t(0.7 * kRate) * 2);
    for (int i = 0; i < 60; ++i) Device::Instance().Update(1.0f / 60.0f);
    EXPECT_EQ(Device::Instance().TakeCapture().size(), std::size_t(kRate) * 2);
}

TEST_F(LoopbackTest, VolumeScalesTheLevelOfMainClipAndOneShots) {
    Source source;
    source.SetClip(Tone(2.0f));
    source.Play();
    const double full = Rms(Hear(0.3f), 0.05, 0.3);
    source.SetVolume(0.5f);
    const double half = Rms(Hear(0.3f), 0.05, 0.3);
    EXPECT_GT(full, 0.1);
    EXPECT_NEAR(full / half, 2.0, 0.05);
    source.Stop();

    // A one-shot follows a volume change made while it plays.
    source.SetVolume(1.0f);
    source.PlayOneShot(Tone(2.0f));
    const double shotFull = Rms(Hear(0.3f), 0.05, 0.3);
    source.SetVolume(0.5f);
    const double shotHalf = Rms(Hear(0.3f), 0.05, 0.3);
    EXPECT_NEAR(shotFull, full, full * 0.02);
    EXPECT_NEAR(shotFull / shotHalf, 2.0, 0.05);
}

TEST_F(LoopbackTest, OverlappingOneShotsSum) {
    Source source;
    source.PlayOneShot(Tone(1.0f));
    const double one = Rms(Hear(0.3f), 0.05, 0.3);
    source.Stop();
    Advance(0.1f);
    source.PlayOneShot(Tone(1.0f));
    source.PlayOneShot(Tone(1.0f));
    const double two = Rms(Hear(0.3f), 0.05, 0.3);
    EXPECT_GT(one, 0.1);
    EXPECT_NEAR(two / one, 2.0, 0.1);  // in phase, so the amplitudes add
}

// The same clip started twice at one moment, from one source or two, is one sound at its own level; a frame
// later it overlaps as any other one-shot does, and a source's own clip starts over.
TEST_F(LoopbackTest, OneClipStartedTwiceInAFrameSoundsOnce) {
    int heard = 0;
    Device::Instance().SetPlayObserver([&](const Clip&, float) { ++heard; });
    const auto click = Tone(1.0f);
    Source buttons, handler;
    buttons.PlayOneShot(click);
    const double one = Rms(Hear(0.3f), 0.05, 0.3);
    buttons.Stop();
    Advance(0.1f);
    buttons.PlayOneShot(click);
    handler.PlayOneShot(click);
    buttons.PlayOneShot(click);
    EXPECT_NEAR(Rms(Hear(0.3f), 0.05, 0.3) / one, 1.0, 0.05);
    EXPECT_EQ(2, heard);
    buttons.Stop();
    handler.Stop();
    Advance(0.1f);
    buttons.PlayOneShot(click);
    Advance(kStep);
    handler.PlayOneShot(click);
    EXPECT_EQ(4, heard);
    buttons.Stop();
    handler.Stop();

    // A source's own clip played again in the frame it started goes on as one sound; later it starts over.
    Advance(0.1f);
    buttons.SetClip(click);
    buttons.Play();
    buttons.Play();
    EXPECT_EQ(5, heard);
    Advance(0.5f);
    buttons.Play();
    EXPECT_EQ(6, heard);
    EXPECT_NEAR(buttons.Time(), 0.0f, 1e-3f);
    buttons.Stop();

    // A button's click and the same click bound to play on the button's own source: one sound.
    Advance(0.1f);
    handler.PlayOneShot(click);
    buttons.Play();
    EXPECT_EQ(7, heard);
    Device::Instance().SetPlayObserver(nullptr);
}

TEST_F(LoopbackTest, StopPausesAndDestructionFallSilent) {
    Source source;
    source.SetClip(Tone(3.0f));
    source.Play();
    source.PlayOneShot(Tone(3.0f));
    source.PlayOneShot(Tone(3.0f));
    EXPECT_GT(Rms(Hear(0.2f), 0.05, 0.2), 0.1);
    source.Pause();
    EXPECT_LT(Rms(Hear(0.2f), 0.05, 0.2), kSilence);
    source.Play();
    EXPECT_GT(Rms(Hear(0.2f), 0.05, 0.2), 0.1);
    Device::Instance().SetPaused(true);
    EXPECT_LT(Rms(Hear(0.2f), 0.05, 0.2), kSilence);
    Device::Instance().SetPaused(false);
    EXPECT_GT(Rms(Hear(0.2f), 0.05, 0.2), 0.1);
    source.Stop();
    EXPECT_LT(Rms(Hear(0.3f), 0.05, 0.3), kSilence);
    {
        Source gone;
        gone.SetClip(Tone(3.0f));
        gone.Play();
        gone.PlayOneShot(Tone(3.0f));
    }
    EXPECT_LT(Rms(Hear(0.3f), 0.05, 0.3), kSilence);
}

TEST_F(LoopbackTest, PitchTwoPlaysAnOctaveUpForHalfTheLength) {
    Source source;
    source.SetClip(Tone(1.0f, 0.25f, 440.0f));
    source.SetPitch(2.0f);
    source.Play();
    const std::vector<float> heard = Hear(1.0f);
    EXPECT_GT(Rms(heard, 0.05, 0.45), 0.1);
    EXPECT_LT(Rms(heard, 0.55, 1.0), kSilence);
    EXPECT_NEAR(CrossingsPerSecond(heard, 0.05, 0.45), 2 * 880.0, 20.0);
}

TEST_F(LoopbackTest, StereoClipKeepsItsChannels) {
    Source source;
    source.SetClip(Tone(1.0f, 0.25f, 440.0f, /*leftOnly=*/true));
    source.Play();
    const std::vector<float> heard = Hear(0.3f);
    EXPECT_NEAR(Rms(heard, 0.05, 0.3, 0), 0.25 / std::sqrt(2.0), 0.01);
    EXPECT_LT(Rms(heard, 0.05, 0.3, 1), kSilence);
}

TEST_F(LoopbackTest, SeveralChannelsFoldToTheFrontPair) {
    std::vector<float> samples(std::size_t(kRate) * 4);
    for (std::size_t f = 0; f < std::size_t(kRate); ++f) {
        samples[f * 4] = 0.25f * float(std::sin(2.0 * std::numbers::pi * 440.0 * double(f) / kRate));
        samples[f * 4 + 3] = 0.5f;  // a rear channel, dropped
    }
    Source source;
    source.SetClip(Clip::FromSamples("quad", kRate, 4, std::move(samples)));
    source.Play();
    const std::vector<float> heard = Hear(0.3f);
    EXPECT_NEAR(Rms(heard, 0.05, 0.3, 0), 0.25 / std::sqrt(2.0), 0.01);
    EXPECT_LT(Rms(heard, 0.05, 0.3, 1), kSilence);
}

TEST_F(LoopbackTest, ReleasingIdleSoundsKeepsWhatPlaysAndLetsTheRestPlayAgain) {
    Source music, effect;
    music.SetClip(Tone(2.0f, 0.25f));
    music.SetLoop(true);
    music.Play();
    const auto chime = Tone(0.2f, 0.5f, 880.0f);
    effect.PlayOneShot(chime);
    const double both = Rms(Hear(0.1f), 0.02, 0.1);
    Advance(0.2f);  // the chime is over
    const double level = Rms(Hear(0.2f), 0.0, 0.2);
    Device::Instance().ReleaseIdleSounds();
    const std::vector<float> after = Hear(0.2f);
    EXPECT_GT(level, 0.1);
    EXPECT_NEAR(Rms(after, 0.0, 0.01), level, 0.01) << "the music goes on, uncut";
    EXPECT_NEAR(Rms(after, 0.0, 0.2), level, 0.005);
    effect.PlayOneShot(chime);
    EXPECT_NEAR(Rms(Hear(0.1f), 0.02, 0.1), both, 0.01) << "the chime sounds again as before";
}

TEST_F(LoopbackTest, SamplesBeyondFullScaleAreHeldAtItRatherThanWrapping) {
    Source source;
    source.SetClip(Clip::FromSamples("loud", kRate, 1, std::vector<float>(std::size_t(kRate), 1.5f)));
    source.Play();
    const std::vector<float> heard = Hear(0.2f);
    EXPECT_GT(heard[std::size_t(0.1 * kRate) * 2], 0.5f);
}

TEST_F(LoopbackTest, ALongClipPlaysFromItsFileAsTheSameClipWholeWould) {
    // Twenty seconds of stereo, a tone on each side: long enough to be read from the file a piece at a time.
    constexpr int kSeconds = 20;
    std::vector<std::int16_t> samples;
    for (int f = 0; f < kSeconds * kRate; ++f) {
        samples.push_back(std::int16_t(8000 * std::sin(2.0 * std::numbers::pi * 440.0 * f / kRate)));
        samples.push_back(std::int16_t(6000 * std::sin(2.0 * std::numbers::pi * 620.0 * f / kRate)));
    }
    const auto path = std::filesystem::path(::testing::TempDir()) / "gilvo-long-clip.wav";
    std::ofstream(path, std::ios::binary) << Wav(kRate, 2, samples);
    std::string error;
    const auto streamed = Clip::Open(path, &error);
    const auto whole = Clip::Load(path, &error);
    ASSERT_TRUE(streamed && whole) << error;

    // What each clip gives for the same steps: a long stretch, a seek, a pause, the end, a loop across the end at
    // a higher pitch, and a loop turned off after the file was read on from its start.
    struct Heard {
        std::vector<std::vector<float>> parts;
        std::vector<float> times;
        std::vector<bool> playing;
        std::vector<float> slack;  // seconds at the start of a part that may differ
    };
    auto listen = [](const std::shared_ptr<Clip>& clip) {
        Heard h;
        auto note = [&](const Source& s, std::vector<float> part, float slack = 0) {
            h.slack.push_back(slack);
            h.parts.push_back(std::move(part));
            h.times.push_back(s.Time());
            h.playing.push_back(s.IsPlaying());
        };
        Source source;
        source.SetClip(clip);
        source.Play();
        note(source, Hear(6.0f));
        source.SetTime(17.5f);
        note(source, Hear(1.0f));
        source.Pause();
        note(source, Hear(0.5f));
        source.UnPause();
        note(source, Hear(2.0f));  // past the end: it stops
        source.SetLoop(true);
        source.SetPitch(1.5f);
        source.SetTime(18.0f);
        source.Play();
        // Started mid-file at another pitch, the whole clip gives the resampler the samples before the start and the
        // stream does not: the first update differs slightly.
        note(source, Hear(4.0f), kStep);
        source.SetPitch(1.0f);
        source.SetTime(18.0f);
        note(source, Hear(0.5f));
        source.SetLoop(false);
        note(source, Hear(1.4f));
        // The pass ends at 20 s; the stream may end an update late, on the start of its next pass.
        note(source, Hear(0.5f), 0.05f);
        return h;
    };
    const Heard fromFile = listen(streamed), fromMemory = listen(whole);
    ASSERT_EQ(fromFile.parts.size(), fromMemory.parts.size());
    for (std::size_t i = 0; i < fromFile.parts.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const auto& a = fromFile.parts[i];
        const auto& b = fromMemory.parts[i];
        ASSERT_EQ(a.size(), b.size());
        const std::size_t from = std::size_t(fromFile.slack[i] * kRate) * 2;
        float worst = 0;
        for (std::size_t k = from; k < a.size(); ++k) worst = std::max(worst, std::abs(a[k] - b[k]));
        EXPECT_LT(worst, 1e-4f);
        EXPECT_NEAR(fromFile.times[i], fromMemory.times[i], 0.02f);
        EXPECT_EQ(fromFile.playing[i], fromMemory.playing[i]);
    }
    EXPECT_GT(Rms(fromFile.parts[0], 0.0, 6.0, 0), 0.1) << "it sounds";
    EXPECT_GT(Rms(fromFile.parts[4], 1.0, 4.0), 0.1) << "the loop goes on past the end";
    EXPECT_FALSE(fromFile.playing.back());
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace engine::audio::testing
