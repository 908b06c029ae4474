// The back key in the running app: it closes what is open, offers to quit on home, leaves a game once.

#include <fstream>

#include "../../play/PlayFixture.h"
#include "Quibbo/Modules/ApplicationQuit/ApplicationQuitHandler.h"
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "Quibbo/Modules/PopUp/PopUpDialogHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "Quibbo/initializer/InternetConnectivityInitializer.h"
#include "engine/app/Application.h"
#include "engine/scene/World.h"

namespace backtest {
namespace backkeytest {
namespace {

using Quibbo::LeaveGameHooks;
using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;
using PopUps = SystemBackHandler::PopUps;
using Scenes = SystemBackHandler::Scenes;

// Presses the back key in the running app and checks what it does for the current scene and popup.
// The fixture opens the home scene and then replaces the scene-switch hook with a recorder, so
// leaving a game appears as a number in switches_ instead of a real load. Tests set the scene
// through SystemBackHandler, press Back and read the current popup, switches_ or an object's
// visibility. The hooks, the connectivity flag and the handler's scene and popup are static state,
// so TearDown has to reset them before the next test.
constexpr double kSlide = 0.6;  // a popup's slide, and a little more

/// A screen that owns a back action, so that it can be destroyed under it.
class Screen : public engine::Component {};

class BackKey : public playtest::Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        ASSERT_TRUE(Driver().Switch("Scene1_HomeScene")) << Output();
        Driver().Wait(kSlide);
        switches_.clear();
        // Installed after the home scene has loaded, so the list holds just the switches a test
        // causes. The lambda captures this and must not outlive the fixture.
        LeaveGameHooks::switchSceneAndWait = [this](int scene, bool showLoading, std::function<void()> behind,
                                                    engine::EventList<>*) {
            switches_.push_back(scene);
            EXPECT_TRUE(showLoading);
            // Run at once, so the work handed over for the switch is done by the time the key
            // press returns.
            if (behind) behind();
        };
    }
    void TearDown() override {
        LeaveGameHooks::switchSceneAndWait = nullptr;
        LeaveGameHooks::subSelectionGameIndex = nullptr;
        Quibbo::Initializer::InternetConnectivityInitializer::HasInternet = true;
        // Scene actions set by the tests capture their local counters by reference; replacing them
        // here drops them once those locals are gone.
        SystemBackHandler::SetCurrentScene(Scenes::None, nullptr);
        SystemBackHandler::SetCurrentPopUp(PopUps::None, nullptr);
        Playthrough::TearDown();
    }
    engine::Object& AppQuit() {
        return *PluginManager::Instance->GetObject().GetComponent<Quibbo::ApplicationQuitHandler>()->applicationQuit;
    }
    engine::Object& Dialog() {
        return *PluginManager::Instance->GetObject().GetComponent<Quibbo::PopUpDialogHandler>()->popUpDailog;
    }
    void Back() {
        Driver().Back();
        Driver().Wait(kSlide);
    }

    // Scene numbers asked for, in order, one entry per call of the hook.
    std::vector<int> switches_;
};

TEST_F(BackKey, OnHomeItOffersToQuitAndClosesWhatIsOpen) {
    SystemBackHandler::SetCurrentScene(Scenes::Home, nullptr);
    Back();
    EXPECT_EQ(PopUps::ApplicationQuit, SystemBackHandler::CurrentPopUp());
    EXPECT_TRUE(AppQuit().ActiveInHierarchy());
    // With the quit popup open, the same key closes it instead of offering it again.
    Back();
    EXPECT_EQ(PopUps::None, SystemBackHandler::CurrentPopUp());
    EXPECT_FALSE(AppQuit().ActiveInHierarchy());

    // The generic dialog: back runs the negative answer, then hides it.
    int negatives = 0;
    PluginManager::Instance->ShowPopUpWithDoubleButton(
        "Title", "Message", "Yes", [] {}, "No", [&negatives] { ++negatives; }, false);
    Driver().Wait(kSlide);
    Back();
    EXPECT_EQ(1, negatives);
    EXPECT_EQ(PopUps::None, SystemBackHandler::CurrentPopUp());
    EXPECT_FALSE(Dialog().ActiveInHierarchy());

    // The leave-the-game dialog, closed by back, says so to whoever waits for it.
    int closed = 0;
    // OnPopupClosed is static and the listener refers to a local, so its id is kept for removal
    // before the test ends.
    const int listener = GameQuitHandler::OnPopupClosed.AddListener([&closed] { ++closed; });
    PluginManager::Instance->GameQuitHandler().ShowPopup();
    Driver().Wait(kSlide);
    Back();
    EXPECT_EQ(1, closed);
    EXPECT_FALSE(PluginManager::Instance->GameQuitHandler().isPopupVisible);
    PluginManager::Instance->GameQuitHandler().HidePopup();  // already hidden: nothing raised
    EXPECT_EQ(1, closed);
    GameQuitHandler::OnPopupClosed.RemoveListener(listener);

    // The quit button itself ends the app.
    PluginManager::Instance->ShowApplicationQuitPopup();
    Driver().Wait(kSlide);
    // The button's position is in pixels with y counted from the bottom, while Tap takes fractions
    // with y from the top. On a 1280 by 720 screen, (640, 180) becomes 0.5 and 1 - 0.25 = 0.75.
    const glm::vec3 yes = PluginManager::Instance->GetObject()
                              .GetComponent<Quibbo::ApplicationQuitHandler>()
                              ->yesButton->GetTransform()
                              .Position();
    ASSERT_TRUE(Driver().Tap(std::to_string(yes.x / engine::Screen::Width()) + "," +
                             std::to_string(1 - yes.y / engine::Screen::Height())))
        << Output();
    EXPECT_TRUE(engine::Application::QuitRequested());
    // The quit request is static too and would otherwise still be set for whatever runs next.
    engine::Application::ClearQuit();
}

TEST_F(BackKey, InAGameTheScreensActionRunsAloneAndADeadOnesIsDropped) {
    Quibbo::Initializer::InternetConnectivityInitializer::HasInternet = false;  // offline: back leaves the game at once
    int screenBacks = 0;
    SystemBackHandler::SetCurrentScene(Scenes::Game, [&screenBacks] { ++screenBacks; });
    Back();
    EXPECT_EQ(1, screenBacks);
    EXPECT_TRUE(switches_.empty()) << "the menu is not loaded a second time";

    engine::Object& owner = Driver().World().CreateObject("Screen");
    // The third argument ties the action to the Screen component, so its life decides whether the
    // action may still run. The first action above had no such owner.
    SystemBackHandler::SetCurrentScene(
        Scenes::Game, [&screenBacks] { ++screenBacks; },
        engine::Handle<engine::Component>(&owner.AddComponent<Screen>()));
    Driver().World().Destroy(owner);
    // A frame passes so that the destruction has taken effect before the key is pressed.
    Driver().Frames(1);
    Back();
    EXPECT_EQ(1, screenBacks) << "a destroyed screen's action does not run";
    // With the action dropped, back falls through to leaving the game, which gives the first
    // recorded switch.
    EXPECT_EQ(std::vector<int>{Quibbo::kSelectionScene}, switches_);
    EXPECT_FALSE(SystemBackHandler::OnSceneBack) << "and is cleared";

    // Chosen on the sub-selection screen: back returns there.
    LeaveGameHooks::subSelectionGameIndex = [] { return 4; };
    Back();
    EXPECT_EQ(Quibbo::kSubSelectionScene, switches_.back());

    // Online, the row asks first.
    Quibbo::Initializer::InternetConnectivityInitializer::HasInternet = true;
    Back();
    EXPECT_EQ(PopUps::GameQuit, SystemBackHandler::CurrentPopUp());
    // Still the two offline switches, selection and then sub-selection: asking first must not
    // switch as well.
    EXPECT_EQ(2u, switches_.size());
}

TEST_F(BackKey, IsIgnoredWhileTouchIsBlockedOrInputIsOff) {
    SystemBackHandler::SetCurrentScene(Scenes::Home, nullptr);
    PluginManager::Instance->BlockTouch(true);
    Back();
    EXPECT_EQ(PopUps::None, SystemBackHandler::CurrentPopUp());
    // Lifted before the next block is tried, so the second None can be put down to DisableInput
    // alone.
    PluginManager::Instance->BlockTouch(false);

    SystemBackHandler::Instance->DisableInput();
    Back();
    EXPECT_EQ(PopUps::None, SystemBackHandler::CurrentPopUp());
    SystemBackHandler::Instance->EnableInput();
    Back();
    // The same key on the same scene now works, which shows that the blocks caused the earlier
    // None results.
    EXPECT_EQ(PopUps::ApplicationQuit, SystemBackHandler::CurrentPopUp());
}

}  // namespace
}  // namespace backkeytest
}  // namespace backtest
