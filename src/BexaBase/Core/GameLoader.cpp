/*
 * Handles leaving the game scene and reports the time spent in it. Start notes the clock and
 * connects the sequence's end, the skip button and the system back key. The back key leads to
 * OnBackButtonPressed(bool), which stops the mini-game audio, returns to the menu or shows the
 * quit popup, and ends in LogEevent; the end of a sequence calls LogEevent directly.
 */
#include "BexaBase/Core/GameLoader.h"

#include "BexaBase/Core/GameSequenceHandler.h"
#include "BexaBase/Core/KitAnalytics.h"
#include "BexaBase/Core/MiniGameAudio.h"
#include "BexaBase/Core/Preferences.h"
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "Quibbo/initializer/InternetConnectivityInitializer.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

void GameLoader::Start() {
    _startTime = float(Time().time);
    engine::Handle<GameLoader> self(this);
    // The event is static and outlives this object, so the listener's id is kept for OnDestroy.
    sequenceListener_ = GameSequenceHandler::OnSequenceCompleteEvent.AddListener([self] {
        if (self) self->LogEevent();
    });
    if (_skipMiniGameBtn) _skipMiniGameBtn->onClick.AddListener([] { GameLoader::OnMiniGameSkip.Raise(); });
    SystemBackHandler::SetCurrentScene(
        SystemBackHandler::Scenes::Game,
        [self] {
            if (self) self->OnBackButtonPressed();
        },
        engine::Handle<engine::Component>(this));
    // The name comes from the category when GameIndex is -1 and from the sub-selection otherwise;
    // LogEevent reports it.
    _gameTemplateName = SubSelectionScenePreference::GameIndex == -1
                            ? SelectionScenePreference::CategoryName()
                            : SubSelectionScenePreference::GameData.gameTemplateName;
    platform::Log("Game template: {}", _gameTemplateName);
}

void GameLoader::OnDestroy() {
    SingletonComponent::OnDestroy();
    GameSequenceHandler::OnSequenceCompleteEvent.RemoveListener(sequenceListener_);
}

void GameLoader::OnBackButtonPressed() {
    platform::Log("Application Quit screen ");
    OnBackButtonPressed(true);
}

void GameLoader::OnBackButtonPressed(bool playSound) {
    // Without the plugin manager nothing below happens, neither the popup nor the events.
    if (!PluginManager::Instance) return;
    auto& facade = PluginManager::Instance.Get();
    if (playSound) facade.PlaySound(CommonSound::ButtonClick);
    MiniGameAudioHandler::StopAll(*this);
    // These two cases skip the popup and go straight to the menu.
    if (!Quibbo::Initializer::InternetConnectivityInitializer::HasInternet || PluginManager::CountryIsRussia()) {
        Quibbo::ReturnToMenu();
    } else if (GameQuitHandler::Instance) {
        GameQuitHandler::Instance->ShowPopup();
    }
    OnBackPressed.Raise();
    facade.PlayDefaultBgMusic();
    LogEevent();
}

void GameLoader::LogEevent() {
    platform::Log("Logging event");
    BexaBase::KitAnalytics::LogEvent("back_button", {{"from_screen", "game_screen"}});
    // The time group is the parameter's key and the game's name its value. _startTime is not
    // reset, so a later call again measures from Start.
    BexaBase::KitAnalytics::LogEvent("time_spent",
                                     {{BexaBase::KitAnalytics::GetTimeGroups(float(Time().time) - _startTime),
                                       BexaBase::KitAnalytics::CleanObjectName(_gameTemplateName)}});
}
