// The generic message dialog and the leave-the-game dialog on the root object: shown, titled, dimmed, closed.
// With GILVO_DIALOG_SHOTS=DIR it also writes their pictures at 4:3 and 20:9 in English, Russian and Arabic.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "Quibbo/Modules/PopUp/PopUpDialogHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "play/Driver.h"

namespace {

using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

// Starts the app in one language and size and returns it standing in the home scene. The driver
// keeps a reference to `lines`, so callers must declare that vector before the driver, which is
// then destroyed first.
std::unique_ptr<play::Driver> StartApp(const std::string& language, glm::ivec2 size, std::vector<std::string>& lines) {
    const auto config = std::filesystem::temp_directory_path() / ("gilvo-dialog-" + language + ".yaml");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // driver is given its path.
    std::ofstream(config) << "language: " << language << "\n";
    play::DriverOptions options;
    options.assets = GILVO_ASSETS_DIR;
    options.size = size;
    options.configFile = config;
    options.print = [&lines](const std::string& line) { lines.push_back(line); };
    auto driver = std::make_unique<play::Driver>(options);
    EXPECT_TRUE(driver->Start());
    EXPECT_TRUE(driver->Until("scene", "Scene1_HomeScene"));
    // Until returns once the home scene is there, but the loading curtain still has to open before
    // a tap can reach anything.
    driver->Wait(1.5);
    return driver;
}

TEST(Dialogs, TheNoInternetMessageShowsLocalisedAndClosesWithItsButtonAndTheBackKey) {
    std::vector<std::string> lines;
    auto driver = StartApp("de", {1280, 720}, lines);
    PluginManager::Instance->ShowNoInternetPopUp();
    driver->Wait(0.8);
    // The same component is looked at through both showings below, so the dialog is hidden and
    // shown again, not built anew.
    auto* dialog = driver->World().FindComponent<Quibbo::PopUpDialogHandler>();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->popUpDailog->ActiveInHierarchy());
    // The German title shows that the language from the configuration file reached the dialog.
    EXPECT_EQ("Fehler", dialog->titleField->text);
    // The back key's handler must know which popup is open, or the second half of this test could
    // not close it with that key.
    EXPECT_EQ(SystemBackHandler::PopUps::ClassicPopUp, SystemBackHandler::CurrentPopUp());
    ASSERT_TRUE(driver->Tap("PluginManager/Common Canvas/PopUp Dialog/Buttons/Positive"));
    driver->Wait(0.8);
    EXPECT_FALSE(dialog->popUpDailog->ActiveInHierarchy());
    EXPECT_EQ(SystemBackHandler::PopUps::None, SystemBackHandler::CurrentPopUp());

    // Shown a second time to be closed by the back key alone, which also proves that the first
    // closing left the dialog usable.
    PluginManager::Instance->ShowNoInternetPopUp();
    driver->Wait(0.8);
    driver->Back();
    driver->Wait(0.8);
    EXPECT_FALSE(dialog->popUpDailog->ActiveInHierarchy());
    EXPECT_EQ(0, driver->Faults());
}

TEST(Dialogs, Pictures) {
    const char* folder = std::getenv("GILVO_DIALOG_SHOTS");
    if (!folder) GTEST_SKIP() << "set GILVO_DIALOG_SHOTS=DIR to take the pictures";
    // Naming std::string as the type turns each literal into a string, which the + in the suffix
    // below needs.
    for (const std::string language : {"en", "ru", "ar"})
        for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(2400, 1080)}) {
            std::vector<std::string> lines;
            auto driver = StartApp(language, size, lines);
            const std::string suffix = language + "-" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png";
            PluginManager::Instance->ShowNoInternetPopUp();
            driver->Wait(1);
            EXPECT_TRUE(driver->Shot(std::filesystem::path(folder) / ("message-" + suffix)));
            // The message is closed and given a second to leave before the next dialog opens, so
            // each picture holds a single dialog.
            PluginManager::Instance->HidePopUpDialog();
            driver->Wait(1);
            PluginManager::Instance->GameQuitHandler().ShowPopup();
            driver->Wait(1);
            EXPECT_TRUE(driver->Shot(std::filesystem::path(folder) / ("leave-" + suffix)));
            EXPECT_EQ(0, driver->Faults());
        }
}

}  // namespace
