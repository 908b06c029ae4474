/*
 * Announces the home screen to the back handler and the ad banner on start, then turns the two
 * button presses into a scene switch and a gated settings window. Start also sets the flag that
 * NewSelectionSceneHandler reads, so arriving from home opens the category panel and not a
 * remembered layer.
 */
#include "BexaBase/shell/HomeSceneHandler.h"

#include "Quibbo/Analytics.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"

using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

void HomeSceneHandler::Start() {
    PluginManager::Instance->IsPannelActiveNewSelection = true;
    // No back action of its own: the back key on home offers to quit.
    SystemBackHandler::SetCurrentScene(SystemBackHandler::Scenes::Home, nullptr);
    // Home asks for the banner: it runs along the bottom edge, below the play button.
    if (Quibbo::AdsHandler::Instance) Quibbo::AdsHandler::Instance->ShowBannerAd();
}

void HomeSceneHandler::OnPlayButtonClick() {
    using Quibbo::Modules::SceneLoadingHandler::LoadingSceneHandler;
    using Quibbo::Modules::SceneLoadingHandler::LoadingTransitionType;
    LoadingSceneHandler::Instance()->StartLoading(LoadingTransitionType::DefaultTransition);
    PluginManager::Instance->PlaySound(CommonSound::PlayButtonClick);
    PluginManager::Instance->SwitchSceneAndWait(GameScenes::SelectionScene, true, nullptr, {});
    // Listeners hear of the press after the scene switch has been requested, so they cannot run
    // ahead of it.
    onPlayButtonClick.Raise();
    Quibbo::Analytics::LogEvent("play_button_clicked", {});
}

void HomeSceneHandler::OnSettingsButtonClick() {
    PluginManager::Instance->PlaySound(CommonSound::PlayButtonClick);
    // The callback captures nothing and looks the instance up again when it runs, so it does not
    // depend on this component still existing.
    PluginManager::Instance->ShowParentalGate([] {
        if (PluginManager::Instance) PluginManager::Instance->ShowSettings();
    });
    // Logged for the press itself, whatever comes of the gate.
    Quibbo::Analytics::LogEvent("setting_button_clicked", {});
}
