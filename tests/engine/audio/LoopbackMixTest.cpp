// What the loopback device actually mixes: levels, overlap, silence and pitch, measured in the rendered samples.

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

}  // namespace
}  // namespace engine::audio::testing
