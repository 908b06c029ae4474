/*
 * Routes a back press to the popup on record or, when there is none, to the current scene. Screens
 * record themselves through SetCurrentPopUp and SetCurrentScene; Update watches for the key and
 * PerformBack picks the branch. In either branch the recorded action runs first, then the built-in
 * step for that kind of popup or scene. The records are static, so they are shared by every
 * instance and outlast any one of them.
 */
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"

#include "Quibbo/Log.h"
#include "Quibbo/Modules/ApplicationQuit/ApplicationQuitHandler.h"
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "Quibbo/Modules/PopUp/PopUpDialogHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/PluginManager.h"
#include "engine/input/Input.h"

namespace Quibbo::Modules::SystemBack::Scripts {

engine::Handle<SystemBackHandler> SystemBackHandler::Instance;
SystemBackHandler::PopUps SystemBackHandler::currentPopUp_ = SystemBackHandler::PopUps::None;
SystemBackHandler::Scenes SystemBackHandler::currentScene_ = SystemBackHandler::Scenes::None;
SystemBackHandler::Action SystemBackHandler::OnPopUpBack;
SystemBackHandler::Action SystemBackHandler::OnSceneBack;
engine::Handle<engine::Component> SystemBackHandler::popUpOwner_, SystemBackHandler::sceneOwner_;
// These flags tell an action recorded without an owner from one whose owner has been destroyed:
// the owner handle is empty in both cases.
bool SystemBackHandler::popUpOwned_ = false, SystemBackHandler::sceneOwned_ = false;
std::map<SystemBackHandler::PopUps, SystemBackHandler::Action> SystemBackHandler::closers_;

void SystemBackHandler::Describe(engine::Type<SystemBackHandler>& type) {
    type.Field("applicationQuitHandler", &SystemBackHandler::applicationQuitHandler)
        .Field("gameQuitHandler", &SystemBackHandler::gameQuitHandler)
        .Field("popUpDialogHandler", &SystemBackHandler::popUpDialogHandler)
        .Operation("EnableInput", &SystemBackHandler::EnableInput)
        .Operation("DisableInput", &SystemBackHandler::DisableInput);
}

void SystemBackHandler::SetCurrentPopUp(PopUps newPopUp, Action onBack, engine::Handle<engine::Component> owner) {
    currentPopUp_ = newPopUp;
    OnPopUpBack = std::move(onBack);
    // Tested before the move on the next line, which may leave the parameter empty.
    popUpOwned_ = bool(owner);
    popUpOwner_ = std::move(owner);
}

void SystemBackHandler::SetCurrentScene(Scenes newScene, Action onBack, engine::Handle<engine::Component> owner) {
    currentScene_ = newScene;
    OnSceneBack = std::move(onBack);
    sceneOwned_ = bool(owner);
    sceneOwner_ = std::move(owner);
}

// A second registration for the same kind replaces the first; an empty closer is kept but skipped
// when looked up.
void SystemBackHandler::SetPopUpCloser(PopUps popUp, Action close) { closers_[popUp] = std::move(close); }

void SystemBackHandler::Awake() {
    // An Instance whose object has been destroyed tests false, so a later handler can take its
    // place.
    if (!Instance) Instance = engine::Handle<SystemBackHandler>(this);
}

void SystemBackHandler::Update() {
    if (!inputEnabled_ || !engine::Input::Instance().BackReleased()) return;
    // Without a PluginManager there is no touch lock to respect, and the key still works.
    if (PluginManager::Instance && !PluginManager::Instance->IsTouchEnabled()) return;
    PerformBack();
}

void SystemBackHandler::PerformBack() {
    if (currentPopUp_ != PopUps::None)
        HandlePopUp();
    else
        HandleScene();
}

SystemBackHandler::Action SystemBackHandler::Live(Action& action, engine::Handle<engine::Component>& owner,
                                                  bool& owned) {
    // With owned true and the owner gone, the record is cleared and an empty action returned; with
    // owned false, the action is returned as it is. The popup or scene kind stays recorded, so its
    // built-in step still runs.
    if (owned && !owner) {
        action = nullptr;
        owned = false;
        owner.Reset();
    }
    return action;
}

void SystemBackHandler::HandlePopUp() {
    // Taken before the action runs, since the action may change the record. Closing the settings
    // panel sets it to None, yet the switch below must still act on Settings.
    const PopUps popUp = currentPopUp_;
    // A copy: the action may record the next popup, replacing the one being run.
    if (Action action = Live(OnPopUpBack, popUpOwner_, popUpOwned_)) action();
    switch (popUp) {
        case PopUps::ApplicationQuit:
            if (auto* handler = applicationQuitHandler.TryGet()) handler->HidePopup();
            break;
        case PopUps::GameQuit:
            // The handle set on this component comes first; the shared instance serves when it is
            // empty.
            if (auto* handler = gameQuitHandler ? gameQuitHandler.TryGet() : ::GameQuitHandler::Instance.TryGet())
                handler->HidePopup();
            break;
        case PopUps::ClassicPopUp:
            if (auto* handler = popUpDialogHandler.TryGet()) handler->HidePopUpDialog();
            break;
        // The store has no step of its own here: its recorded action does all the closing.
        case PopUps::GilvoStore:
        case PopUps::None:
            break;
        default:
            // Serves ParentalGate, Settings, CustomRateUs and DovuMoreApps. A closer registered
            // for a kind with its own case above is not looked up.
            if (auto closer = closers_.find(popUp); closer != closers_.end() && closer->second) closer->second();
            break;
    }
}

void SystemBackHandler::HandleScene() {
    const Scenes scene = currentScene_;
    Action action = Live(OnSceneBack, sceneOwner_, sceneOwned_);
    if (action) action();
    switch (scene) {
        case Scenes::MoreApps:
        case Scenes::Home:
            // Shown in addition to any recorded action, not in place of it.
            if (auto* handler = applicationQuitHandler.TryGet()) handler->ShowPopup();
            break;
        case Scenes::Game:
            // The game screen's own back action already makes this decision; taking it twice loads the menu twice.
            if (!action) LeaveGameOrAsk();
            break;
        // The two selection screens and None rely on their recorded action alone.
        default:
            break;
    }
}

void SystemBackHandler::LeaveGameOrAsk() {
    Quibbo::Log::Print("GameScene Popup");
    auto* quit = gameQuitHandler ? gameQuitHandler.TryGet() : ::GameQuitHandler::Instance.TryGet();
    // Asks only when online, outside Russia and with a quit handler at hand; if one of these
    // fails, the game is left without a question.
    if (PluginManager::HasInternetConnection(nullptr) && !PluginManager::CountryIsRussia() && quit)
        quit->ShowPopup();
    else
        ReturnToMenu();
}

}  // namespace Quibbo::Modules::SystemBack::Scripts
