// Pictures of the grown-up popups in three languages and two shapes, taken only when GILVO_GATE_SHOTS names a folder.

#include "FrameworkPlay.h"
#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "Quibbo/Modules/RateUs/RateUsDialogHandler.h"
#include "Quibbo/PluginManager.h"

namespace frameworkplay {
namespace picturestest {
namespace {

class Pictures : public FrameworkPlay {
protected:
    // The language is set through a static call and would carry over into later tests, so English
    // is put back once the app is gone.
    void TearDown() override {
        FrameworkPlay::TearDown();
        Quibbo::Modules::Localization::LocalizationManager::SetLanguage("en");
    }
};

TEST_F(Pictures, OfTheGateTheSettingsAndBothRateUsDialogs) {
    // Skips before Start, which leaves the driver null; the base TearDown allows for that.
    if (!std::getenv("GILVO_GATE_SHOTS")) GTEST_SKIP() << "set GILVO_GATE_SHOTS to a folder to take the pictures";
    // Two shapes times three languages make six rounds of five pictures, thirty files in all.
    for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(2400, 1080)})
        for (const char* language : {"en", "ru", "ar"}) {
            Start("", size);
            Quibbo::Modules::Localization::LocalizationManager::SetLanguage(language);
            // Gives names such as home-ru-2400x1080.png, so no round overwrites another's
            // pictures.
            const std::string tag = fmt::format("{}-{}x{}", language, size.x, size.y);
            Driver().Wait(0.3);
            Picture("home-" + tag);
            ASSERT_TRUE(TapUi("Home/UI/Settings")) << Output();
            Driver().Wait(0.7);
            // Two of the four digits are enough to show filled and empty slots side by side.
            ASSERT_TRUE(TapUi(std::string(kCanvas) + "Parental Gate/Keypad/Row1/K1"));
            ASSERT_TRUE(TapUi(std::string(kCanvas) + "Parental Gate/Keypad/Row2/K9"));
            Driver().Wait(0.3);
            Picture("gate-" + tag);
            ASSERT_TRUE(TapUi(std::string(kCanvas) + "Parental Gate/Close"));
            Driver().Wait(0.7);
            // Called directly, this opens the settings without a year being typed, so the gate can
            // simply be closed above.
            PluginManager::Instance->ShowSettings();
            Driver().Wait(0.7);
            Picture("settings-" + tag);
            PluginManager::Instance->HideSettings();
            Driver().Wait(0.7);
            Find("PluginManager")->GetComponent<RateUsDialogHandler>()->OpenRateUsDialog();
            Driver().Wait(0.7);
            Picture("rateus-" + tag);
            Find("PluginManager")->GetComponent<RateUsDialogHandler>()->CloseRateUsDialog();
            Driver().Wait(0.7);
            PluginManager::Instance->ShowRateUsDialog();
            // Longer than the other pauses because the stars sweep on and off first.
            Driver().Wait(3.5);
            // The star is only chosen and Rate is not pressed, so the picture shows the selection;
            // the next Start then drops this app.
            ASSERT_TRUE(TapUi(std::string(kCanvas) + "Rate Us Stars/Stars/Star4"));
            Driver().Wait(0.4);
            Picture("stars-" + tag);
        }
}

}  // namespace
}  // namespace picturestest
}  // namespace frameworkplay
