// Decoding clips from files and building them from samples.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AudioTestKit.h"

namespace engine::audio::testing {
namespace {

namespace fs = std::filesystem;

// Checks how clips come from WAV files, decoded at once by Load or on first use by Open, and from
// raw samples, including bad input and the conversion to 16 bits. The fixture gives each file test
// its own temporary folder and writes the test's bytes there; the tests then compare the resulting
// clip with values worked out by hand or with a second clip of the same file.
class ClipFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so two tests of this fixture in one run
        // never share files.
        dir_ = fs::temp_directory_path() /
               ("gilvo-clip-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The temporary stream closes at the end of its statement, so the bytes are on disk before the
    // path is returned. Writing a name again replaces the old file.
    fs::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
        return dir_ / name;
    }
    fs::path dir_;
};

TEST_F(ClipFiles, LoadsAWavAsFloats) {
    // Six samples in two channels are three frames. Decoding divides by 32768: 16384 gives 0.5,
    // -32768 gives exactly -1, and 32767 stays just below 1.
    const fs::path path = Write("splash.wav", Wav(8000, 2, {16384, -16384, 0, 32767, -32768, 8192}));
    std::string error;
    const auto clip = Clip::Load(path, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Name(), "splash");
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_FLOAT_EQ(clip->Length(), 3.0f / 8000.0f);
    const std::vector<float> expected = {0.5f, -0.5f, 0.0f, 32767.0f / 32768.0f, -1.0f, 0.25f};
    EXPECT_EQ(clip->Samples(), expected);

    // A valid header with no sample data is an empty clip, not an error.
    const auto empty = Clip::Load(Write("hush.wav", Wav(8000, 1, {})), &error);
    ASSERT_TRUE(empty) << error;
    EXPECT_TRUE(empty->IsEmpty());
}

TEST_F(ClipFiles, BadFilesGiveAnErrorNotAClip) {
    const std::string wav = Wav(8000, 1, {1, 2, 3, 4});
    std::string noChannels = wav;
    // The count follows RIFF, the file size, the "WAVEfmt " tag, the chunk size and the format: 4
    // + 4 + 8 + 4 + 2 = 22. Its high byte is already 0, so clearing this one turns 1 channel into
    // 0.
    noChannels[22] = 0;  // the channel count
    struct Case {
        const char* what;
        fs::path path;
    };
    const Case cases[] = {
        {"missing", dir_ / "nothing-here.wav"},
        {"garbage", Write("noise.wav", std::string(512, '\x5a'))},
        {"header only", Write("cut.wav", wav.substr(0, 20))},
        {"no channels", Write("mute.wav", noChannels)},
        {"a folder", dir_},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new string for each case, so a message left by an earlier one cannot pass for this
        // one's.
        std::string error;
        EXPECT_EQ(Clip::Load(c.path, &error), nullptr);
        EXPECT_FALSE(error.empty());
        // The error pointer is optional, and a bad file must still give null without it.
        EXPECT_EQ(Clip::Load(c.path, nullptr), nullptr);
        EXPECT_EQ(Clip::Open(c.path, &error), nullptr);
    }
}

TEST_F(ClipFiles, OpenedClipKnowsItsLengthAtOnceAndDecodesOnFirstUse) {
    const std::string wav = Wav(8000, 2, {16384, -16384, 0, 32767, -32768, 8192});
    const fs::path path = Write("later.wav", wav);
    std::string error;
    const auto clip = Clip::Open(path, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FALSE(clip->IsDecoded());
    EXPECT_EQ(clip->Name(), "later");
    EXPECT_EQ(clip->SampleRate(), 8000);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frames(), 3u);
    EXPECT_FLOAT_EQ(clip->Length(), 3.0f / 8000.0f);
    // A copy, so it can still be compared after the clip drops its own samples.
    const std::vector<float> decoded = clip->Samples();
    EXPECT_EQ(decoded, Clip::Load(path, &error)->Samples());
    EXPECT_TRUE(clip->IsDecoded());

    // Once the device holds the sound, the clip lets its samples go and keeps its length; asked again, it decodes.
    clip->DropSamples();
    EXPECT_FALSE(clip->IsDecoded());
    EXPECT_EQ(clip->Frames(), 3u);
    EXPECT_EQ(clip->Samples(), decoded);
    // A clip made from samples has no file to decode again, so dropping must leave its samples in
    // place.
    const auto made = Clip::FromSamples("made", 8000, 1, {0.5f, 0.25f});
    made->DropSamples();
    EXPECT_EQ(made->Samples(), (std::vector<float>{0.5f, 0.25f}));

    // A file that goes away or changes after opening plays as silence rather than as something else.
    const auto gone = Clip::Open(Write("gone.wav", wav), &error);
    ASSERT_TRUE(gone) << error;
    fs::remove(dir_ / "gone.wav");
    EXPECT_TRUE(gone->Samples().empty());
    EXPECT_TRUE(gone->IsEmpty());
    const auto changed = Clip::Open(Write("changed.wav", wav), &error);
    ASSERT_TRUE(changed) << error;
    // The rate stays 8000, but two channels of three frames become one channel of four, which no
    // longer fits what Open reported.
    Write("changed.wav", Wav(8000, 1, {1, 2, 3, 4}));
    EXPECT_TRUE(changed->Samples().empty());
}

TEST(Clip, FromSamplesKeepsOnlySoundFrames) {
    // Five values in two channels make two whole frames; the odd 0.5 is dropped, and NaN and
    // infinity become 0. Two frames at 100 a second last 0.02 s.
    const auto clip = Clip::FromSamples("odd", 100, 2, {0.1f, 0.2f, NAN, INFINITY, 0.5f});
    const std::vector<float> expected = {0.1f, 0.2f, 0.0f, 0.0f};
    EXPECT_EQ(clip->Samples(), expected);
    EXPECT_FLOAT_EQ(clip->Length(), 0.02f);
    // A zero or negative rate or channel count gives an empty clip, whose rate is still above zero
    // and whose length is 0.
    for (auto [rate, channels] : {std::pair{0, 1}, std::pair{48000, 0}, std::pair{-5, -1}}) {
        const auto bad = Clip::FromSamples("bad", rate, channels, {0.1f, 0.2f});
        EXPECT_TRUE(bad->IsEmpty());
        EXPECT_GT(bad->SampleRate(), 0);
        EXPECT_FLOAT_EQ(bad->Length(), 0.0f);
    }
}

TEST(Clip, SixteenBitSamplesRoundToNearestTiesToEvenAndClampPastFullScale) {
    // Whole numbers and halves of a step land exactly on the 16-bit scale: halves go to the even neighbour.
    std::vector<float> samples;
    std::vector<int16_t> expected;
    for (float steps : {0.0f, 0.5f, 1.5f, 2.5f, -0.5f, -1.5f, 100.25f, 100.75f, 32766.5f, -32766.5f, 32767.0f}) {
        samples.push_back(steps / 32767.0f);
        // Computed from the stored float, not from steps, so the rounding of the division affects
        // both sides alike. lrint rounds ties to even in the default rounding mode.
        expected.push_back(int16_t(std::lrint(std::clamp(samples.back(), -1.0f, 1.0f) * 32767.0f)));
    }
    for (float loud : {1.0f, -1.0f, 1.5f, -7.0f, 1e30f}) {
        samples.push_back(loud);
        // Full scale is 32767 both ways, so -1 gives -32767 and never -32768. Values such as 1e30
        // must be clamped before the conversion, as they do not fit an integer.
        expected.push_back(loud > 0 ? 32767 : -32767);
    }
    const auto clip = Clip::FromSamples("steps", 100, 1, samples);
    EXPECT_EQ(clip->StereoPcm16(), expected);
    const std::vector<int16_t> ties = {0, 0, 2, 2, 0, -2};  // the first six, as rounding ties to even gives them
    // Fixed numbers check the ties without relying on lrint, which the expected values above use;
    // only the first six results are read.
    EXPECT_TRUE(std::equal(ties.begin(), ties.end(), clip->StereoPcm16().begin()));
}

}  // namespace
}  // namespace engine::audio::testing
