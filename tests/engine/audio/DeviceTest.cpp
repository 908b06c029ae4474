// Opening, switching and losing the output device.

#include <cstdlib>
#include <string>
#include <vector>

#include "AudioTestKit.h"
#include "platform/Log.h"

namespace engine::audio::testing {
namespace {

TEST(Device, SwitchingModesEndsWhatPlayedAndCarriesOn) {
    Device& device = Device::Instance();
    Source source;
    source.SetClip(Tone(1.0f));
    for (DeviceMode mode : {DeviceMode::Loopback, DeviceMode::Default, DeviceMode::Silent, DeviceMode::Loopback}) {
        const bool opened = device.Open(mode);
        EXPECT_EQ(device.IsSilent(), !opened || mode == DeviceMode::Silent);
        EXPECT_FALSE(source.IsPlaying());
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        device.Update(kStep);
    }
    device.Close();
    EXPECT_TRUE(device.IsSilent());
    EXPECT_FALSE(source.IsPlaying());
    // A closed device still keeps time.
    source.Play();
    Advance(0.5f);
    EXPECT_NEAR(source.Time(), 0.5f, 0.02f);
    Advance(0.6f);
    EXPECT_FALSE(source.IsPlaying());
}

// Runs in a fresh process, since the sound library reads its driver list once.
void PlayWithoutAnyDriver() {
    setenv("ALSOFT_DRIVERS", "no-such-driver", 1);
    std::vector<std::string> lines;
    platform::AddLogSink([&](platform::LogKind, std::string_view text) { lines.emplace_back(text); });
    Device& device = Device::Instance();
    const bool opened = device.Open(DeviceMode::Default);
    Source source;
    source.SetClip(Tone(1.0f));
    source.Play();
    Advance(0.9f);
    const bool playedOn = source.IsPlaying();
    Advance(0.2f);
    std::exit(!opened && device.IsSilent() && lines.size() == 1 && playedOn && !source.IsPlaying() ? 0 : 1);
}

TEST(Device, NoSoundDeviceFallsBackToSilentWithOneLogLine) {
    // The test runs in a child that starts this program again, which the kernel cannot do for another CPU's
    // program when only the emulator that runs this one knows how.
    if (std::getenv("GILVO_EMULATOR")) GTEST_SKIP() << "a program for another CPU cannot start itself again";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayWithoutAnyDriver(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine::audio::testing
