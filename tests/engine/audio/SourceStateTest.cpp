// The voice state machine, which must behave the same with and without a device behind it.

#include <string>
#include <vector>

#include "AudioTestKit.h"
#include "platform/Log.h"

namespace engine::audio::testing {
namespace {

constexpr float kTimeSlack = 0.02f;  // a frame or so

using SourceState = DeviceModeTest;

// Each case pairs a pitch with how long a one-second clip then lasts, 1 / pitch. Time() counts
// clip seconds, not real ones: at pitch 2, 0.45 s of real time puts it at 0.9. The second advance
// brings the total to 1.1 times the length, just past the end, where the time reads exactly 0
// again.
TEST_P(SourceState, PlayEndsAfterTheClipsLengthOverPitch) {
    struct Case {
        float pitch;
        float playsFor;
    };
    for (const Case& c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.5f, 2.0f}}) {
        SCOPED_TRACE(c.pitch);
        Source source;
        source.SetClip(Tone(1.0f));
        source.SetPitch(c.pitch);
        source.Play();
        Advance(c.playsFor * 0.9f);
        EXPECT_TRUE(source.IsPlaying());
        // Twice the slack, since at pitch 2 an error of one frame in real time is two frames of
        // the clip.
        EXPECT_NEAR(source.Time(), 0.9f, kTimeSlack * 2);
        Advance(c.playsFor * 0.2f);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    }
}

TEST_P(SourceState, LoopKeepsPlayingAndWraps) {
    Source source;
    source.SetClip(Tone(0.5f));
    source.SetLoop(true);
    source.Play();
    // Three full passes of 0.5 s take 1.5 s, which leaves 0.3 s into the fourth.
    Advance(1.8f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3f, kTimeSlack);
    // Turning the loop off lets the current pass finish.
    source.SetLoop(false);
    // The current pass has 0.2 s left, so 0.25 s is enough to end it.
    Advance(0.25f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(SourceState, PauseHoldsTimeAndPlayOrUnPauseResumes) {
    Source source;
    source.SetClip(Tone(2.0f));
    source.Play();
    Advance(0.3f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    Advance(0.5f);
    EXPECT_NEAR(source.Time(), 0.3f, kTimeSlack);
    // On a paused source Play resumes from 0.3; at the end of this test, on a playing one, it goes
    // back to 0.
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3f, kTimeSlack);
    Advance(0.2f);
    EXPECT_NEAR(source.Time(), 0.5f, kTimeSlack);
    source.Pause();
    // This paused 0.2 s must not count: 0.5 plus the 0.2 s after UnPause gives 0.7, where a
    // running clock would give 0.9.
    Advance(0.2f);
    source.UnPause();
    Advance(0.2f);
    EXPECT_NEAR(source.Time(), 0.7f, kTimeSlack);
    // Play while playing starts again.
    source.Play();
    EXPECT_NEAR(source.Time(), 0.0f, kTimeSlack);
}

TEST_P(SourceState, SetTimeMovesThePlayheadOrTheNextStart) {
    Source source;
    source.SetClip(Tone(1.0f));
    // Set while stopped, the time is kept as the start of the next Play, so 0.2 s later the
    // playhead is at 0.8.
    source.SetTime(0.6f);
    EXPECT_FLOAT_EQ(source.Time(), 0.6f);
    source.Play();
    Advance(0.2f);
    EXPECT_NEAR(source.Time(), 0.8f, kTimeSlack);
    source.SetTime(0.1f);
    Advance(0.2f);
    EXPECT_NEAR(source.Time(), 0.3f, kTimeSlack);
    source.SetTime(5.0f);  // past the end: clamped, then it ends
    Advance(kStep * 2);
    EXPECT_FALSE(source.IsPlaying());
    // A stop forgets where it was.
    source.Play();
    Advance(0.2f);
    source.Stop();
    source.Play();
    EXPECT_NEAR(source.Time(), 0.0f, kTimeSlack);
}

TEST_P(SourceState, OneShotsOverlapAndStopEndsThemAll) {
    Source source;
    source.SetClip(Tone(2.0f));
    source.Play();
    source.PlayOneShot(Tone(1.0f));
    source.PlayOneShot(Tone(1.0f));
    Advance(0.1f);
    // The clip and both one-shots are only 0.1 s in, so none can have ended by itself. A one-shot
    // that outlived Stop would keep IsPlaying true.
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // One-shots alone count as playing, share the source's pitch and pause with it.
    source.SetPitch(2.0f);
    source.PlayOneShot(Tone(1.0f));
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    // At pitch 2 the one-second one-shot lasts 0.5 s, so this wait would use it up if the pause
    // did not hold it. After UnPause it still plays at 0.4 s and is over at 0.6 s.
    Advance(0.5f);
    EXPECT_FALSE(source.IsPlaying());
    source.UnPause();
    Advance(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    Advance(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_P(SourceState, ApplicationPauseHoldsEverythingAndResumesOnlyWhatPlayed) {
    Source playing;
    Source pausedByItself;
    for (Source* source : {&playing, &pausedByItself}) {
        source->SetClip(Tone(2.0f));
        source->Play();
    }
    Advance(0.2f);
    pausedByItself.Pause();
    // The device's pause lies on top of each source's own. A source played under it waits at 0 and
    // starts moving when it lifts, while one that was paused by itself stays paused.
    Device::Instance().SetPaused(true);
    Source startedDuringPause;
    startedDuringPause.SetClip(Tone(2.0f));
    startedDuringPause.Play();
    Advance(0.5f);
    EXPECT_NEAR(playing.Time(), 0.2f, kTimeSlack);
    EXPECT_NEAR(startedDuringPause.Time(), 0.0f, kTimeSlack);
    Device::Instance().SetPaused(false);
    Advance(0.2f);
    EXPECT_NEAR(playing.Time(), 0.4f, kTimeSlack);
    EXPECT_NEAR(startedDuringPause.Time(), 0.2f, kTimeSlack);
    EXPECT_FALSE(pausedByItself.IsPlaying());
    EXPECT_NEAR(pausedByItself.Time(), 0.2f, kTimeSlack);
}

TEST_P(SourceState, EmptyClipsAreSilentAndNoError) {
    std::vector<std::string> lines;
    // The sink writes into the local vector, so it is removed before that goes out of scope.
    const int sink = platform::AddLogSink([&](platform::LogKind, std::string_view text) { lines.emplace_back(text); });
    int plays = 0;
    Device::Instance().SetPlayObserver([&](const Clip&, float) { ++plays; });
    Source source;
    // Three ways of having nothing to play: no clip set, a null one-shot, and a clip without
    // samples.
    source.Play();
    source.PlayOneShot(nullptr);
    source.SetClip(Clip::FromSamples("empty", kRate, 1, {}));
    source.Play();
    source.PlayOneShot(source.GetClip());
    Advance(0.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    EXPECT_EQ(plays, 0);
    platform::RemoveLogSink(sink);
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // vector.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_P(SourceState, ObserverHearsEachAudiblePlay) {
    std::vector<std::pair<std::string, float>> heard;
    Device::Instance().SetPlayObserver(
        [&](const Clip& clip, float volume) { heard.emplace_back(clip.Name(), volume); });
    Source source;
    source.SetClip(Clip::FromSamples("ding", kRate, 1, std::vector<float>(4800, 0.1f)));
    source.SetVolume(0.5f);
    source.Play();
    // The observer hears the one-shot's own volume times the source's: 0.5 * 0.5 = 0.25.
    source.PlayOneShot(Clip::FromSamples("pop", kRate, 1, std::vector<float>(4800, 0.1f)), 0.5f);
    source.Pause();
    source.Play();  // a resume is no new sound
    source.SetVolume(0.0f);
    source.PlayOneShot(source.GetClip());  // inaudible
    const std::vector<std::pair<std::string, float>> expected = {{"ding", 0.5f}, {"pop", 0.25f}};
    EXPECT_EQ(heard, expected);
}

TEST_P(SourceState, ManyOneShotsTakeEachOthersPlaceNotTheMusics) {
    Source music;
    music.SetClip(Tone(0.5f));
    music.SetLoop(true);
    music.Play();
    Source effects;
    for (int i = 0; i < 100; ++i) effects.PlayOneShot(Tone(1.0f));
    // Longer than one pass of the music, so it must have looped to be playing still, and shorter
    // than the one-second effects.
    Advance(0.6f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_TRUE(effects.IsPlaying());
    effects.Stop();
    EXPECT_TRUE(music.IsPlaying());
}

// The voice goes through a move construction and then a move assignment onto a source that is
// already playing. No time passes in between, so the 0.2 at the end counts from the first Play.
TEST_P(SourceState, MovedSourceKeepsItsVoice) {
    Source first;
    first.SetClip(Tone(1.0f));
    first.Play();
    Source second = std::move(first);
    EXPECT_TRUE(second.IsPlaying());
    Source third;
    third.SetClip(Tone(1.0f));
    third.Play();
    third = std::move(second);  // ends third's own voice
    Advance(0.2f);
    EXPECT_TRUE(third.IsPlaying());
    EXPECT_NEAR(third.Time(), 0.2f, kTimeSlack);
}

// Runs each test above once per mode, so an expectation or tolerance changed there has to hold in
// both.
INSTANTIATE_TEST_SUITE_P(Modes, SourceState, ::testing::Values(DeviceMode::Silent, DeviceMode::Loopback), ModeName);

}  // namespace
}  // namespace engine::audio::testing
