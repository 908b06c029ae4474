/*
 * Runs the dialog that asks whether to leave a game, keeping the panel, the back-key state and the
 * ads in step. ShowPopup opens it; HidePopup returns to the game, while ConfirmExit closes it and
 * starts a routine that goes to the menu and may ask for a rating. Links to the rest of the app go
 * through optional hooks in LeaveGameHooks, each tested before it is called.
 */
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"

#include "Quibbo/Log.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/PopUp/CommonCanvasHandler.h"
#include "Quibbo/Modules/PopUp/TouchBlockBoolHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "utilities/ComponentExtensions.h"

using Quibbo::AdsHandler;
using Quibbo::LeaveGameHooks;
using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

engine::Handle<GameQuitHandler> GameQuitHandler::Instance;
engine::EventList<> GameQuitHandler::OnPopupClosed;

namespace {
const char* FlagText(bool value) { return value ? "True" : "False"; }
}  // namespace

void GameQuitHandler::Awake() {
    // The first instance keeps the place; a later one does not replace it while it lives.
    if (!Instance) Instance = engine::Handle<GameQuitHandler>(this);
}

void GameQuitHandler::Start() {
    if (yesButton) yesButton->onClick.AddListener([this] { ConfirmExit(); });
    if (noButton) noButton->onClick.AddListener([this] { HidePopup(); });
    if (gameQuit && Quibbo::CommonCanvasHandler::Instance) Quibbo::CommonCanvasHandler::Instance->InitPanel(*gameQuit);
    if (gameQuit) gameQuit->SetActive(false);
}

void GameQuitHandler::SetPanel(bool show) {
    if (gameQuit && Quibbo::CommonCanvasHandler::Instance)
        Quibbo::CommonCanvasHandler::Instance->SetVisibility(
            show ? Quibbo::PanelVisibility::Show : Quibbo::PanelVisibility::Hide, *gameQuit);
}

void GameQuitHandler::ShowPopup() {
    // A finger resting on a touch-blocking control means the child is busy, not asking to leave.
    if (TouchBlockBoolHandler::Instance && TouchBlockBoolHandler::Instance->isOnTouchBlock()) return;
    // Comes after the touch-block check, so a refused request leaves auto play running.
    if (LeaveGameHooks::pauseAutoPlay) LeaveGameHooks::pauseAutoPlay();
    isPopupVisible = true;
    SetPanel(true);
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::GameQuit, nullptr);
    Quibbo::Log::Print(std::string("Popup is Visible") + FlagText(isPopupVisible));
    // The banner gives way to the MREC ad while the dialog is open; both ways of closing hide the
    // MREC ad again.
    if (AdsHandler::Instance) AdsHandler::Instance->HideBannerAd();
    if (AdsHandler::Instance) AdsHandler::Instance->ShowMRECBannerAd();
}

void GameQuitHandler::HidePopup() {
    Quibbo::Log::Print(std::string(FlagText(isPopupVisible)) + "Popup is Visible");
    // A second close, or one without an open dialog, stops here: no click sound, no ad change and
    // no OnPopupClosed.
    if (!isPopupVisible) return;
    isPopupVisible = false;
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    SetPanel(false);
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::None, nullptr);
    // A coloring scene shows no banner, so both ads are hidden there; elsewhere the banner comes
    // back. Without the hook the scene counts as not coloring.
    if (LeaveGameHooks::isColoringScene && LeaveGameHooks::isColoringScene()) {
        if (AdsHandler::Instance) AdsHandler::Instance->HideBannerAd();
        Quibbo::Log::Print("Hide Banner Ad from HidePopUp");
        if (AdsHandler::Instance) AdsHandler::Instance->HideMRECBannerAd();
    } else {
        if (AdsHandler::Instance) AdsHandler::Instance->ShowBannerAd();
        Quibbo::Log::Print("Show Banner Ad from HidePopUp");
        if (AdsHandler::Instance) AdsHandler::Instance->HideMRECBannerAd();
        Quibbo::Log::Print("Hide MREC Banner Ad from HidePopUp");
    }
    // Raised last, so listeners find the panel, the back state and the ads already settled.
    // ConfirmExit does not raise it, because the game is being left rather than resumed.
    OnPopupClosed.Raise();
}

void GameQuitHandler::ConfirmExit() {
    // Cleared at once, so a HidePopup arriving during the leave delay does nothing.
    isPopupVisible = false;
    PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
    if (AdsHandler::Instance) AdsHandler::Instance->HideMRECBannerAd();
    if (AdsHandler::Instance) AdsHandler::Instance->ShowBannerAd();
    SetPanel(false);
    SystemBackHandler::SetCurrentPopUp(SystemBackHandler::PopUps::None, nullptr);
    Quibbo::Log::Print("After Tick this is loading");
    Quibbo::Log::Print("Banner Ad from GameQuitHandler");
    StartRoutine(Leave());
}

engine::Routine GameQuitHandler::Leave() {
    // The wait comes before the menu is loaded, so the exit does not happen in the same moment as
    // the tap.
    co_await engine::Seconds(kLeaveDelay);
    Quibbo::ReturnToMenu();
    int* counter = LeaveGameHooks::rateUsCounter ? LeaveGameHooks::rateUsCounter() : nullptr;
    // Strictly greater: a counter equal to the limit does not ask yet. It is then set to zero, so
    // the count starts over before the next request.
    if (counter && *counter > kRateUsAfterGames) {
        *counter = 0;
        // The dialog is shown after a further delay rather than together with the return to the
        // menu, and its hook is tested when the call runs.
        utilities::ComponentExtensions::Invoke(
            *this,
            [] {
                if (LeaveGameHooks::showRateUsDialog) LeaveGameHooks::showRateUsDialog();
            },
            kRateUsDelay);
        Quibbo::Log::Print("RateUs call on back press");
    }
}
