/*
 * Takes a tap on a game button through to a launch, with a stop at the resume popup when the game
 * allows saving and a saved state exists. A tap is stored as pending, because Resume and Restart
 * take no arguments and may come later from SaveStatePopUpUI. All three routes end in
 * SetGameSceneData, which records the choice and calls the launcher. Static fields carry the
 * scroll position and the last 3D game's start from one instance of the screen to the next, and
 * Start picks them up.
 */
#include "BexaBase/shell/SelectionSceneHandler.h"

#include <filesystem>

#include "BexaBase/Core/GameSequenceHandler.h"
#include "BexaBase/Core/KitAnalytics.h"
#include "BexaBase/Core/Preferences.h"
#include "BexaBase/shell/GameLauncher.h"
#include "BexaBase/shell/NewSelectionSceneHandler.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/InterstitialVideoMoreApp/InterstitialMoreAppsHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/app/Application.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

using BexaBase::KitAnalytics::CleanObjectName;
using BexaBase::KitAnalytics::LogEvent;
using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

namespace {
const char* Bool(bool b) { return b ? "True" : "False"; }
}  // namespace

// The values are static because the instance that reads them in Start need not be the one that was
// alive when the game began.
void SelectionSceneHandler::Note3dGameStarted(const engine::Component& by, const std::string& name) {
    _3dGameName = name;
    _3dGameLoaded = true;
    _3dGameStartTime = float(by.Time().time);
}

void SelectionSceneHandler::Awake() {
    const auto& list = engine::Application::buildList;
    for (int i = 0; i < int(list.size()); ++i)
        _sceneDictionary[std::filesystem::path(list[size_t(i)]).stem().string()] = i;
}

void SelectionSceneHandler::Start() {
    // The callbacks capture a handle and test it, so a call that arrives after this component is
    // gone does nothing.
    engine::Handle<SelectionSceneHandler> self(this);
    SystemBackHandler::SetCurrentScene(
        SystemBackHandler::Scenes::Selection,
        [self] {
            if (self) self->OnBackButtonClicked();
        },
        engine::Handle<engine::Component>(this));
    // Puts the list back where OnGameButtonTapped left it; going home resets the stored position
    // to zero.
    if (scrollRect) scrollRect->SetNormalizedPosition(_scrollPosition);
    SelectionScenePreference::Ensure();
    for (const auto& data : buttonDataList) {
        if (!data.ButtonReference) continue;
        // The listener keeps its own copy of the entry, so later changes to buttonDataList do not
        // reach a button already wired here.
        data.ButtonReference->onClick.AddListener([self, data] {
            if (self) self->OnGameButtonTapped(data);
        });
    }
    if (PluginManager::Instance) PluginManager::Instance->RevealScene();
    if (showBannerAd) {
        if (Quibbo::AdsHandler::Instance) Quibbo::AdsHandler::Instance->ShowBannerAd();
        platform::Log("Banner Ad from SelectionSceneHandler");
    } else {
        if (Quibbo::AdsHandler::Instance) Quibbo::AdsHandler::Instance->HideBannerAd();
    }
    if (_3dGameLoaded) {
        // Cleared at once so that one 3D game is logged one time, however often this screen starts
        // afterwards.
        _3dGameLoaded = false;
        LogEvent("time_spent",
                 {{BexaBase::KitAnalytics::GetTimeGroups(float(Time().time) - _3dGameStartTime), _3dGameName}});
        // SetGameSceneData adds one for a 3D game that did start. Counting from zero, three such
        // starts make 3, which passes the test; the count then begins again. The check sits inside
        // the 3D branch, so the dialog is asked for on the way back from a 3D game.
        if (GameSequenceHandler::rateUsCounter > 2) {
            GameSequenceHandler::rateUsCounter = 0;
            if (PluginManager::Instance) PluginManager::Instance->ShowRateUsDialog();
            platform::Log("RateUs call on back press");
        }
    }
}

void SelectionSceneHandler::OnGameButtonTapped(const ButtonData& data) {
    if (scrollRect) _scrollPosition = scrollRect->NormalizedPosition();
    // Stored before the branch below, since the popup's buttons act on the pending data and not on
    // an argument.
    _pendingButtonData = data;
    _pendingCategoryName = data.TemplateName;
    hasPending_ = true;
    const bool saved = GameSaveStateManager::HasSavedState(_pendingCategoryName);
    // Both are needed: a state left under this name is ignored when the button does not allow
    // saving, and the game then starts directly.
    IsSaveState = data.isSaveState && saved;
    platform::Log("isSaveState : {}", Bool(data.isSaveState));
    platform::Log("hasSavedState : {}", Bool(saved));
    if (!IsSaveState) {
        if (SaveStatePopUp) SaveStatePopUp->SetActive(false);
        SetGameSceneData(data);
        return;
    }
    // SaveStatePopUpUI::OnEnable copies ActiveHandler, so it has to be set before the popup is
    // switched on. In the other order the popup could pick up an empty or earlier handler.
    ActiveHandler = engine::Handle<SelectionSceneHandler>(this);
    if (SaveStatePopUp) SaveStatePopUp->SetActive(true);
    platform::Log("[SelectionSceneHandler] Save state found for '{}'. isSaveState={}. Showing Resume/Restart options.",
                  _pendingCategoryName, Bool(IsSaveState));
    OnSaveStateDetected(data);
}

// Only logs; OnGameButtonTapped has already switched the popup on.
void SelectionSceneHandler::OnSaveStateDetected(const ButtonData& data) {
    if (!SaveStatePopUp)
        platform::Warning("[SelectionSceneHandler] SaveStatePopUp is not assigned in inspector");
    else
        platform::Log("[SelectionSceneHandler] Save state detected for '{}'. Showing Resume/Restart options.",
                      data.TemplateName);
}

void SelectionSceneHandler::Resume() {
    if (!hasPending_) {
        platform::Warning("[SelectionSceneHandler] Resume() called but no pending category set.");
        return;
    }
    // Pending data that does not allow saving falls through to Restart, which also deletes
    // whatever state is stored under that name.
    if (_pendingButtonData.isSaveState) {
        platform::Log("[SelectionSceneHandler] Resuming '{}'", _pendingCategoryName);
        // Raised before SetGameSceneData, because that call launches the game.
        GameSequenceHandler::ResumeFromSave = true;
        SetGameSceneData(_pendingButtonData);
    } else {
        platform::Warning("[SelectionSceneHandler] Save state is disabled for '{}'. Starting fresh.",
                          _pendingCategoryName);
        Restart();
    }
}

void SelectionSceneHandler::Restart() {
    if (!hasPending_) {
        platform::Warning("[SelectionSceneHandler] Restart() called but no pending category set.");
        return;
    }
    platform::Log("[SelectionSceneHandler] Restarting '{}' from index 0", _pendingCategoryName);
    // The state has to go before the launch below, so that the new run does not find the old
    // progress.
    GameSaveStateManager::ClearGameState(_pendingCategoryName);
    GameSequenceHandler::ResumeFromSave = false;
    IsSaveState = false;
    // This holds only until SetGameSceneData, which sets the flag again from the pending data's
    // isSaveState.
    GameSequenceHandler::IsSaveStateEnabled = false;
    if (SaveStatePopUp) SaveStatePopUp->SetActive(false);
    SetGameSceneData(_pendingButtonData);
}

// The shared last step of a direct tap, Resume and Restart. The category name and the save flag
// are written first, so they are in place when StartGame runs.
void SelectionSceneHandler::SetGameSceneData(const ButtonData& data) {
    const std::string& name = data.TemplateName;
    SelectionScenePreference::Ensure().categoryName = name;
    GameSequenceHandler::IsSaveStateEnabled = data.isSaveState;
    platform::Log("[SelectionSceneHandler] Loading game '{}' with IsSaveStateEnabled = {}", name,
                  Bool(data.isSaveState));
    using BexaBase::GameLauncher::Behind;
    const BexaBase::GameLauncher::GameRef game{name, data.IsSubSelection, data.Is3dGame};
    if (data.IsSubSelection) {
        LogEvent("category_selected", {{"category_name", CleanObjectName(name)}});
        BexaBase::GameLauncher::StartGame(game, Behind::Nothing);
    } else {
        LogEvent("sub_category_selected", {{"sub_category_name", CleanObjectName(name)}});
        SubSelectionScenePreference::GameIndex = -1;
        // StartGame must stay on the left of the &&: with Is3dGame first, a 2D game would never be
        // launched. A launch that returns false does not count towards the rating dialog.
        if (BexaBase::GameLauncher::StartGame(game, Behind::Nothing) && data.Is3dGame)
            GameSequenceHandler::rateUsCounter += 1;
    }
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
}

void SelectionSceneHandler::LoadGameScene(const ButtonData& data) {
    if (PluginManager::Instance)
        PluginManager::Instance->SwitchSceneAndLoadGameScene(data.TemplateName, engine::LoadMode::Additive, nullptr, {},
                                                             true, false);
}

// Goes back one level at a time: an open category closes first, then the new-games popup, and only
// with neither open does the screen leave for home. The early returns keep one press from doing
// two of these.
void SelectionSceneHandler::OnBackButtonClicked() {
    if (NewSelectionSceneHandler::isCategorySelected) {
        if (auto panel = NewSelectionSceneHandler::Instance) {
            panel->SetAllSubselectionOff();
            panel->IsPannelActive(true);
        }
        if (PluginManager::Instance) {
            PluginManager::Instance->IsPannelActiveNewSelection = true;
            PluginManager::Instance->PlaySound(CommonSound::ButtonClick);
        }
        NewSelectionSceneHandler::isCategorySelected = false;
        return;
    }
    if (PluginManager::isPannelActive && NewGamePopupHandler::Instance) {
        NewGamePopupHandler::Instance->OnBackButtonClicked();
        return;
    }
    // Leaving for home drops the remembered position, so the next visit starts from zero, unlike a
    // return from a game.
    _scrollPosition = {0, 0};
    if (!PluginManager::Instance) return;
    PluginManager::Instance->PlaySound(CommonSound::PlayButtonClick);
    // The callback captures nothing, so it does not depend on this screen still being there when
    // it runs.
    PluginManager::Instance->SwitchScene(
        int(GameScenes::HomeScene),
        [] {
            if (Quibbo::AdsHandler::Instance) Quibbo::AdsHandler::Instance->ShowInterstitialAd();
            // The video panel lives on across the change and shows over home.
            using Quibbo::Modules::InterstitialVideoMoreApp::InterstitialMoreAppsHandler;
            if (auto panel = InterstitialMoreAppsHandler::Instance()) panel->ShowMoreApps();
        },
        {});
    LogEvent("back_button", {{"from_screen", "selection_screen"}});
}

void SelectionSceneHandler::HandleCategoryButtonClicked(std::string jsonName) {
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(CommonSound::PlayButtonClick);
    auto record = std::make_shared<SelectionSceneData::CategoryData>();
    // A jsonName of "Tracing" gives the file name "Tracing.json" and the plain category name
    // "Tracing".
    record->categoryJsonName = jsonName + ".json";
    // The sub-selection screen finds its group by category name.
    record->categoryName = jsonName;
    // Stored statically before the switch below, so the next screen can read it without a link to
    // this one.
    SelectionScenePreference::CategoryData = record;
    LogEvent("category_selected", {{"category_name", jsonName}});
    if (PluginManager::Instance) PluginManager::Instance->SwitchScene(int(GameScenes::SubSelectionScene), nullptr, {});
}

// The resume popup ------------------------------------------------------------------------------------------------

void SaveStatePopUpUI::Awake() {
    engine::Handle<SaveStatePopUpUI> self(this);
    if (resumeButton)
        resumeListener_ = resumeButton->onClick.AddListener([self] {
            if (self) self->OnResume();
        });
    if (restartButton)
        restartListener_ = restartButton->onClick.AddListener([self] {
            if (self) self->OnRestart();
        });
}

// The buttons are separate objects and may outlive this component, so the listeners are taken off
// by the ids kept in Awake. A button that is already gone is skipped.
void SaveStatePopUpUI::OnDestroy() {
    if (resumeButton) resumeButton->onClick.RemoveListener(resumeListener_);
    if (restartButton) restartButton->onClick.RemoveListener(restartListener_);
}

void SaveStatePopUpUI::OnEnable() {
    // Read again on each enabling, so the popup follows the handler that opened it this time.
    _activeHandler = SelectionSceneHandler::ActiveHandler;
    if (!_activeHandler) platform::Warning("[SaveStatePopUpUI] No SelectionSceneHandler found in scene.");
}

void SaveStatePopUpUI::OnResume() {
    if (!_activeHandler) {
        platform::Warning("[SaveStatePopUpUI] No active handler. Did popup open correctly?");
        return;
    }
    _activeHandler->Resume();
    // SelectionSceneHandler::Resume leaves the popup on, so it is closed here, after the call.
    GetObject().SetActive(false);
}

void SaveStatePopUpUI::OnRestart() {
    if (!_activeHandler) {
        platform::Warning("[SaveStatePopUpUI] No active handler. Did popup open correctly?");
        return;
    }
    _activeHandler->Restart();
    // Restart has already switched off the handler's SaveStatePopUp; this covers the object that
    // carries this component, which is reached separately.
    GetObject().SetActive(false);
}
