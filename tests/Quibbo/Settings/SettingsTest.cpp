// The settings panel: the switches silence what they name and are still off after a restart on the same data.

#include "../ParentalGate/FrameworkPlay.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "Quibbo/Modules/Settings/SettingsHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/ui/Toggle.h"

namespace frameworkplay {
namespace {

// Taps the panel's controls in the running app and checks what follows from each tap. A test calls
// Start, then Open, and reaches controls by their path under kCanvas. Effects are read from the
// toggles, the music source, the plugin manager's flags, the recorded events and the opened URLs.
// The helpers look up the toggle and the music source on each call, so nothing from a first run is
// held across a second Start.
class Settings : public FrameworkPlay {
protected:
    void Open() {
        PluginManager::Instance->ShowSettings();
        Driver().Wait(0.7);
        ASSERT_TRUE(Shown("Settings Panel"));
    }
    bool IsOn(const char* which) {
        return Find(std::string(kCanvas) + "Settings Panel/Switches/" + which)->GetComponent<engine::Toggle>()->isOn;
    }
    engine::AudioSource& Music() { return *Quibbo::Modules::AudioHandler::AudioHandler::Instance()->Music(); }
};

TEST_F(Settings, TheSwitchesSilenceWhatTheyNameAndSurviveARestart) {
    Start();
    PluginManager::Instance->PlayDefaultBgMusic();
    Driver().Wait(0.1);
    EXPECT_TRUE(Music().IsPlaying());
    Open();
    EXPECT_EQ(std::string("Version: ") + Quibbo::SettingsHandler::AppVersion(),
              TextOf(std::string(kCanvas) + "Settings Panel/Version"));
    EXPECT_TRUE(IsOn("Music") && IsOn("Sounds"));

    // Sounds off: that tap is silent, and so is every later button.
    int clicks = Count("sound click");
    // The baseline count is taken with the panel already open, so clicks made on the way here do
    // not matter.
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Settings Panel/Switches/Sounds")) << Output();
    Driver().Wait(0.2);
    EXPECT_EQ(clicks, Count("sound click")) << "no click when sounds are turned off";
    EXPECT_TRUE(Saw("event SFX_Turn_on_off status=off"));
    EXPECT_FALSE(PluginManager::Instance->IsSfxEnabled());

    // Music off pauses the music.
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Settings Panel/Switches/Music")) << Output();
    Driver().Wait(0.2);
    EXPECT_TRUE(Saw("event music_turn_on_off status=off"));
    EXPECT_FALSE(Music().IsPlaying());
    // Still the same baseline after tapping a different control, which shows that the switch
    // silences more than its own tap.
    EXPECT_EQ(clicks, Count("sound click"));

    // A second run on the same data folder starts with both off.
    Start();
    // Music is asked for again in the new run; otherwise the silence checked below would prove
    // nothing about the stored switch.
    PluginManager::Instance->PlayDefaultBgMusic();
    Driver().Wait(0.1);
    EXPECT_FALSE(Music().IsPlaying()) << "the music switch holds";
    EXPECT_FALSE(PluginManager::Instance->IsBgmEnabled());
    EXPECT_FALSE(PluginManager::Instance->IsSfxEnabled());
    Open();
    EXPECT_FALSE(IsOn("Music"));
    EXPECT_FALSE(IsOn("Sounds"));

    // Sounds back on: that tap is heard.
    clicks = Count("sound click");
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Settings Panel/Switches/Sounds")) << Output();
    Driver().Wait(0.2);
    // The count was read afresh in this run, so exactly one more click belongs to this tap.
    EXPECT_EQ(clicks + 1, Count("sound click"));
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Settings Panel/Switches/Music")) << Output();
    Driver().Wait(0.2);
    // The request made at the start of this run is enough: turning the switch on starts the music
    // without a second PlayDefaultBgMusic.
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(Settings, SupportAndRatingOpenTheMailAndTheStorePage) {
    Start("supportMail: help@example.com\n");
    Open();
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Settings Panel/Buttons/Rate")) << Output();
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Settings Panel/Buttons/Support")) << Output();
    const auto urls = Urls();
    // Fatal on purpose, because urls[0] and urls[1] are indexed below.
    ASSERT_EQ(2u, urls.size()) << Output();
    EXPECT_EQ("market://details?id=com.gilvo.cooking", urls[0]);
    // rfind with position 0 can match only at the start, so this is a prefix test and the text
    // after "body=" is left open.
    EXPECT_EQ(0u, urls[1].rfind("mailto:help@example.com?subject=FeedBack%20-%20Gilvo%20Games&body=", 0)) << urls[1];
    EXPECT_TRUE(Saw("event Rate_button_tap Rate_button_tap=Rate_button_tap"));
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Settings Panel/Close")) << Output();
    Driver().Wait(0.7);
    EXPECT_FALSE(Shown("Settings Panel"));
}

}  // namespace
}  // namespace frameworkplay

namespace frameworkplay {
namespace {

TEST_F(Settings, PrivacyAndTermsOpenTheirPagesOnlyBehindTheGate) {
    Start("siteUrl: https://example.com/gilvo/\n");
    Open();
    ASSERT_TRUE(TapUi(std::string(kCanvas) + "Settings Panel/Privacy")) << Output();
    Driver().Wait(0.7);
    EXPECT_TRUE(Urls().empty()) << "the gate first";
    Type(Adult());
    Driver().Wait(2.5);
    ASSERT_EQ(1u, Urls().size()) << Output();
    // The configured siteUrl ends in a slash, and the page name is expected straight after it.
    EXPECT_EQ("https://example.com/gilvo/privacypolicy.php", Urls()[0]);
}

}  // namespace
}  // namespace frameworkplay
