// From launch: the splash shows the logo, then leads home by itself behind the curtain, which nothing gets through.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "PlayFixture.h"
#include "Quibbo/PluginManager.h"
#include "platform/AppConfig.h"

namespace playtest {
namespace launchtest {
namespace {

using Launch = Playthrough;

TEST_F(Launch, TheSplashLeadsHomeByItselfAndTheCurtainSwallowsTaps) {
    EXPECT_TRUE(Saw("scene Scene0_SplashScene"));
    // Tap now and then where home's play button will be, all through the change of screen (after the splash film
    // and, on an English device, the intro film).
    while (!Saw("scene Scene1_HomeScene")) {
        ASSERT_LT(Driver().World().Time().unscaledTime, 20) << Output();
        ASSERT_TRUE(Driver().Tap("0.5,0.78")) << Output();
        Driver().Wait(0.1);
    }
    EXPECT_FALSE(Saw("sound click")) << "nothing was reached under the curtain";
    while (!PluginManager::Instance->IsTouchEnabled()) {
        ASSERT_TRUE(Driver().Tap("0.5,0.78")) << Output();
        EXPECT_FALSE(Saw("sound click")) << Output();
    }
    const auto stats = Driver().Stats();
    EXPECT_GT(stats.blockedSecondsMax, 1.0) << "the curtain held touch through the switch";
    EXPECT_LT(stats.blockedSecondsMax, 3.0);
    ASSERT_TRUE(Driver().Tap("Play")) << Output();
    Driver().Wait(0.2);
    EXPECT_TRUE(Saw("sound click"));
}

// A later launch on an English device: the intro's skip button answers as soon as the intro plays, and with no
// catalogue to show the screen before home leads on by itself, with no tap.
TEST_F(Launch, ALaterLaunchSkipsAtOnceAndReachesHomeWithoutATap) {
    const auto data = std::filesystem::temp_directory_path() / ("gilvo-launch-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    std::ofstream(data / "config.yaml") << "language: en\nregion: GB\n";
    Start({1280, 720}, data / "data", false, data / "config.yaml");
    ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();

    lines_.clear();
    Start({1280, 720}, data / "data", false, data / "config.yaml");
    ASSERT_TRUE(Driver().Until("log", "intro.mp4")) << Output();
    Driver().Wait(0.1);
    ASSERT_TRUE(Driver().Tap("Splash/UI/Skip")) << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene6_MoreAppsScene")) << Output();
    const double shown = Driver().World().Time().unscaledTime;
    ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
    EXPECT_LT(Driver().World().Time().unscaledTime - shown, 4) << Output();
    std::filesystem::remove_all(data);
}

TEST_F(Launch, WithoutAConfigurationFileTheSystemsLanguageAndRegionHold) {
    // The locale variables as a German-speaking Austrian device sets them; put back afterwards.
    std::optional<std::string> saved[3];
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (int i = 0; i < 3; ++i)
        if (const char* v = std::getenv(names[i])) saved[i] = v;
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "de_AT.UTF-8", 1);
    lines_.clear();
    Start();
    for (int i = 0; i < 3; ++i)
        if (saved[i])
            ::setenv(names[i], saved[i]->c_str(), 1);
        else
            ::unsetenv(names[i]);
    EXPECT_EQ("de", platform::CurrentConfig().language);
    EXPECT_EQ("AT", platform::CurrentConfig().region);
    ASSERT_TRUE(Driver().Until("log", "System language: de")) << Output();
}

}  // namespace
}  // namespace launchtest
}  // namespace playtest
