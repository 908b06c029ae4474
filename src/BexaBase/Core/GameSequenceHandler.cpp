/*
 * Steps through miniGameTemplates by _currentTemplateIndex, which names the next game to bring in,
 * not the one on screen. LoadNextMiniGame is the common entry for completion, skip and step
 * selection; it loads at once when no game exists, or starts BetweenGames or ReplaceGame to remove
 * the old one first. All three routes end in LoadNextGameTemplate, which instantiates the game,
 * saves the resume point and advances the index, unless BetweenGames finds no step left and calls
 * EndOfSequence. _isGameLoading guards the whole change.
 */
#include "BexaBase/Core/GameSequenceHandler.h"

#include <algorithm>

#include "BexaBase/Core/GameLoader.h"
#include "BexaBase/Core/KitAnalytics.h"
#include "BexaBase/Core/MiniGame.h"
#include "BexaBase/Core/MiniGameAudio.h"
#include "BexaBase/Core/Preferences.h"
#include "BexaBase/Core/SceneObjectPool.h"
#include "BexaBase/shell/GameLauncher.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "utilities/AssetLabelLoader.h"
#include "utilities/ComponentExtensions.h"

using Quibbo::Modules::SceneLoadingHandler::LoadingSceneHandler;
using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

namespace {
constexpr double kShortWait = 0.5;
constexpr double kLongWait = 2;
constexpr float kRateUsDelay = 0.5f;

// Does nothing without a back handler, so callers need no test of their own.
void SetBackKey(bool on) {
    if (!SystemBackHandler::Instance) return;
    if (on)
        SystemBackHandler::Instance->EnableInput();
    else
        SystemBackHandler::Instance->DisableInput();
}

void ShowBackButton(bool show) {
    if (auto loader = GameLoader::Instance(); loader && loader->BackButton)
        loader->BackButton->GetObject().SetActive(show);
}
}  // namespace

void GameSequenceHandler::Awake() {
    SingletonComponent::Awake();
    if (bgMusic && Quibbo::Modules::AudioHandler::AudioHandler::Instance())
        Quibbo::Modules::AudioHandler::AudioHandler::Instance()->ChangeBgMusic(bgMusic);
    GetTransform().SetPosition({0, 0, 0});
    _currentTemplateIndex = 0;
    // The pool exists before Start brings in a game.
    auto& poolObject = CreateObject("Game Object Pool", &GetTransform());
    sceneObjectPool = engine::Handle<SceneObjectPool>(&poolObject.AddComponent<SceneObjectPool>());
    sequenceStartTime = float(Time().time);
    engine::Handle<GameSequenceHandler> self(this);
    // OnMiniGameSkip is static, so the listener must be removed in OnDestroy; the handle covers a
    // call that comes after this object is gone.
    skipListener_ = GameLoader::OnMiniGameSkip.AddListener([self] {
        if (self) self->SkipCurrentGame();
    });
}

void GameSequenceHandler::OnDestroy() {
    GameLoader::OnMiniGameSkip.RemoveListener(skipListener_);
    SingletonComponent::OnDestroy();
}

void GameSequenceHandler::Start() { StartRoutine(BeforeFirstFrame()); }

engine::Routine GameSequenceHandler::BeforeFirstFrame() {
    const engine::Wait loaderReady = engine::Until([] { return utilities::AssetLabelLoader::IsReady(); });
    co_await loaderReady;

    engine::Handle<GameSequenceHandler> self(this);
    // The sequence does not wait for this load. Until it finishes victoryAnimator is empty, and
    // BetweenGames then goes on without confetti.
    utilities::AssetLabelLoader::Instance().LoadAsset<engine::Object>(
        VictoryTemplateName, [self](std::shared_ptr<engine::Object> confetti) {
            if (!self || !confetti) return;
            auto* camera = engine::Camera::Main();
            auto& made = self->Instantiate(*confetti, camera ? &camera->GetTransform() : &self->GetTransform(), true);
            self->victoryAnimator = engine::Handle<engine::Animator>(made.GetComponentInChildren<engine::Animator>());
        });

    const int n = int(miniGameTemplates.size());
    const std::string name = SelectionScenePreference::CategoryName();
    if (ResumeFromSave && IsSaveStateEnabled) {
        int stored = 0;
        // On failure the index stays at the 0 set in Awake, so the sequence starts with its first
        // game.
        if (name.empty() || !GameSaveStateManager::LoadGameState(name, stored)) {
            platform::Warning("[GameSequenceHandler] Failed to load saved state for '{}'", name);
        } else {
            // The stored index may come from a longer list: 7 with 5 templates becomes 4. With no
            // templates the upper bound is held at 0, since clamp needs its limits in order.
            _currentTemplateIndex = std::clamp(stored, 0, std::max(0, n - 1));
            platform::Log("[GameSequenceHandler] Resume index = {}, IsSaveStateEnabled={}", _currentTemplateIndex,
                          IsSaveStateEnabled ? "True" : "False");
        }
        // ResumeFromSave is static and would otherwise carry over to the next sequence.
        ResumeFromSave = false;
    } else if (!ResumeFromSave) {
        platform::Log("[GameSequenceHandler] Starting fresh. ResumeFromSave={}, IsSaveStateEnabled={}",
                      ResumeFromSave ? "True" : "False", IsSaveStateEnabled ? "True" : "False");
    } else {
        platform::Warning(
            "[GameSequenceHandler] ResumeFromSave was set but IsSaveStateEnabled is false. Starting from index 0.");
        _currentTemplateIndex = 0;
        ResumeFromSave = false;
    }
    LoadNextMiniGame();
}

// haveRandomGame chooses which address list counts. With 5 addresses and 4 templates there are 4
// steps: bringing in the game at index 3 moves the index to 4, and its completion ends the
// sequence.
int GameSequenceHandler::StepCount() const {
    const int addresses =
        int(haveRandomGame ? _miniGameGroupTemplateAddresses.size() : miniGameTemplateAddresses.size());
    return std::min(addresses, int(miniGameTemplates.size()));
}

// Picks the way in by the state left behind. The index has already moved past the running game, so
// it is 0 with a live game only after step selection has set it back.
void GameSequenceHandler::LoadNextMiniGame() {
    if (_isGameLoading) {
        platform::Log("Next Game is already loading");
        return;
    }
    _isGameLoading = true;
    if (!_currentGame) {
        platform::Log("[GameSequenceHandler] First load / Resume");
        LoadNextGameTemplate();
    } else if (_currentTemplateIndex != 0) {
        StartRoutine(BetweenGames());
    } else {
        // Step selection of the first game: the old game goes before the new one comes in.
        StartRoutine(ReplaceGame());
    }
}

// A skip takes the same route as a completion, confetti included.
void GameSequenceHandler::SkipCurrentGame() {
    if (_isGameLoading) {
        platform::Log("Next Game is already loading");
        return;
    }
    LoadNextMiniGame();
}

void GameSequenceHandler::SelectStep(int index) {
    // This test must come before the index is changed: BetweenGames reads _currentTemplateIndex
    // after its waits, so a change during a load would swap the game it brings in.
    if (_isGameLoading) {
        platform::Log("Next Game is already loading");
        return;
    }
    // Out-of-range steps land on the nearest end, and an empty list gives 0. Any step but 0 then
    // passes through BetweenGames with its curtain and ad.
    _currentTemplateIndex = std::clamp(index, 0, std::max(0, int(miniGameTemplates.size()) - 1));
    LoadNextMiniGame();
}

void GameSequenceHandler::PlayConfettiEffect() {
    // Without an animator the sound is left out too.
    if (!victoryAnimator) return;
    victoryAnimator->SetTrigger(kVictoryTrigger);
    if (PluginManager::Instance && victorySoundClip) PluginManager::Instance->PlaySound(victorySoundClip);
}

void GameSequenceHandler::GoBack() { platform::Log("showing Next Games Popup. Going Back is Disabled"); }

void GameSequenceHandler::LoadNextSequence(std::string sequenceName) {
    // Writes the name back to the preference that GameLoader::Start reads it from, chosen by the
    // same GameIndex test.
    if (SubSelectionScenePreference::GameIndex == -1)
        SelectionScenePreference::Ensure().categoryName = sequenceName;
    else
        SubSelectionScenePreference::GameData.gameTemplateName = sequenceName;
    // The named sequence comes in the way every game does, and only if its scene exists.
    BexaBase::GameLauncher::StartGame(sequenceName, BexaBase::GameLauncher::Behind::Nothing);
}

// The event is raised while the game is still alive, and the handle is tested again because a
// listener may have destroyed it.
void GameSequenceHandler::UnloadCurrentGame() {
    if (!_currentGame) return;
    _currentGame->onGameUnload.Raise();
    if (_currentGame) Destroy(_currentGame->GetObject());
}

// Back button and back key are off from here on, so the child cannot leave in the middle of a
// change. LoadNextGameTemplate turns both on again; EndOfSequence turns on the key.
engine::Routine GameSequenceHandler::BetweenGames() {
    ShowBackButton(false);
    SetBackKey(false);
    platform::Log("*************{}", GameQuitHandler::Instance ? GameQuitHandler::Instance->GetObject().Name() : "");
    if (_toShowConfetti) {
        // Without a confetti object the sequence goes on without the show.
        if (victoryAnimator) {
            PlayConfettiEffect();
            // The show lasts 5 seconds in all: 2 + 2 + 0.5 + 0.5.
            co_await engine::Seconds(kLongWait);
            co_await engine::Seconds(kLongWait);
            co_await engine::Seconds(kShortWait);
            co_await engine::Seconds(kShortWait);
        }
    }
    // Tested after the confetti, so the last game gets its show as well. _isGameLoading stays set
    // on this path, which keeps a repeated completion from ending the sequence twice.
    if (_currentTemplateIndex >= StepCount()) {
        EndOfSequence();
        co_return;
    }
    // The curtain takes its transition from the outgoing game, so this must run before
    // UnloadCurrentGame.
    HandleTransition(TransitionType::In);
    co_await engine::Seconds(kShortWait);
    if (Quibbo::AdsHandler::Instance) Quibbo::AdsHandler::Instance->ShowInterstitialAd();
    UnloadCurrentGame();
    MiniGameAudioHandler::StopAll(*this);
    // The old game's destruction must finish before the new one is made: it would clear the new game's singletons.
    co_await engine::NextFrame();
    LoadNextGameTemplate();
}

// Swaps the games without confetti, closing curtain or ad. The frame's wait lets the old game's
// destruction finish here too.
engine::Routine GameSequenceHandler::ReplaceGame() {
    UnloadCurrentGame();
    MiniGameAudioHandler::StopAll(*this);
    co_await engine::NextFrame();
    LoadNextGameTemplate();
}

void GameSequenceHandler::LoadNextGameTemplate() {
    // Fixed for the whole method, because the member is advanced at the end.
    const int index = _currentTemplateIndex;
    if (index < 0 || index >= int(miniGameTemplates.size()) || !miniGameTemplates[size_t(index)]) {
        platform::Error("[GameSequenceHandler] No game template at index {}", index);
        // Every failure exit has to release the guard, restore the back controls and open the
        // curtain, or the child would be stuck behind it.
        _isGameLoading = false;
        SetBackKey(true);
        ShowBackButton(true);
        if (auto curtain = LoadingSceneHandler::Instance()) curtain->StopLoading({});
        return;
    }
    auto& made = Instantiate(*miniGameTemplates[size_t(index)], &GetTransform());
    _currentGame = engine::Handle<MiniGame>(made.GetComponent<MiniGame>());
    SetBackKey(true);
    // Activates the instance even when its template is stored inactive.
    made.SetActive(true);
    made.GetTransform().SetPosition({0, 0, 0});
    made.GetTransform().SetLocalScale({1, 1, 1});
    made.GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    if (!_currentGame) {
        platform::Error("[GameSequenceHandler] The game template '{}' has no MiniGame", made.Name());
        _isGameLoading = false;
        ShowBackButton(true);
        if (auto curtain = LoadingSceneHandler::Instance()) curtain->StopLoading({});
        return;
    }
    // Kept from the incoming game for the time when it ends; BetweenGames reads it then.
    _toShowConfetti = _currentGame->playConfettiOnEnd;
    engine::Handle<GameSequenceHandler> self(this);
    _currentGame->onGameComplete.AddListener([self] {
        if (self) self->LoadNextMiniGame();
    });
    // A game at a later index, a resumed one included, is shown through HandleTransition. Index 0
    // opens the scene itself and also raises the rating counter.
    if (index != 0) {
        HandleTransition(TransitionType::Out);
    } else {
        engine::Handle<MiniGame> game = _currentGame;
        engine::EventList<> opened;
        // InitGame is left to the curtain's callback, by which time the game may be gone, hence
        // the handle.
        opened.AddListener([game] {
            if (!game) return;
            game->InitGame();
            ++rateUsCounter;
        });
        if (auto curtain = LoadingSceneHandler::Instance()) {
            curtain->StopLoading(std::move(opened));
        } else {
            // With no curtain to call back, the event is raised at once so the game still starts.
            opened.Raise();
        }
    }
    const std::string name = SelectionScenePreference::CategoryName();
    // The index saved is that of the game just brought in, so resuming plays it again: bringing in
    // index 2 stores 2 and then moves the member to 3. Index 0 is not stored, so starting over
    // leaves an older resume point until the second game.
    if (IsSaveStateEnabled && index > 0 && !name.empty()) {
        GameSaveStateManager::SaveGameState(name, index, Time().time);
        platform::Log("[GameSequenceHandler] Saved index: {} (IsSaveStateEnabled={})", index,
                      IsSaveStateEnabled ? "True" : "False");
    } else {
        platform::Log("[GameSequenceHandler] Save state disabled. Not saving index {}", index);
    }
    _isGameLoading = false;
    _currentTemplateIndex += 1;
    ShowBackButton(true);
}

// _currentGame is the outgoing game for In and the incoming one for Out, because
// LoadNextGameTemplate replaces it in between.
void GameSequenceHandler::HandleTransition(TransitionType type) {
    if (!PluginManager::Instance) return;
    auto curtain = LoadingSceneHandler::Instance();
    if (!curtain || !_currentGame) return;
    if (type == TransitionType::In) {
        curtain->StartLoading(_currentGame->nextGameTransitionType);
        return;
    }
    engine::Handle<MiniGame> game = _currentGame;
    engine::EventList<> opened;
    opened.AddListener([game] {
        if (game) game->InitGame();
    });
    curtain->StopLoading(std::move(opened));
}

void GameSequenceHandler::EndOfSequence() {
    const std::string name = SelectionScenePreference::CategoryName();
    if (!name.empty() && IsSaveStateEnabled) {
        // A completed category loses its resume point, so a later resume finds no stored index and
        // starts at 0.
        GameSaveStateManager::ClearGameState(name);
        platform::Log("[GameSequenceHandler] Cleared saved state for '{}'", name);
    }
    // The static event goes first; GameLoader listens to it and logs the time played.
    OnSequenceCompleteEvent.Raise();
    onSequenceComplete.Raise();
    platform::Log("Sequence Over");
    BexaBase::KitAnalytics::LogEvent(
        "game_sequence_completed",
        {{"time_taken", BexaBase::KitAnalytics::GetTimeGroups(float(Time().time) - sequenceStartTime)},
         {"sequence_name", BexaBase::KitAnalytics::CleanObjectName(GetObject().Name())}});
    rateUsCounter = 0;
    // The child stays on the suggestion menu: the back key must work there.
    SetBackKey(true);
    // The callback captures nothing and looks up the plugin manager again, since it may be gone
    // when the delay has passed.
    utilities::ComponentExtensions::Invoke(
        *this,
        [] {
            if (PluginManager::Instance) PluginManager::Instance->ShowRateUsDialog();
        },
        kRateUsDelay);
}

// The resume points ------------------------------------------------------------------------------------------------

void GameSaveStateManager::SaveGameState(const std::string& categoryName, int index, double now) {
    auto& settings = platform::Settings::Instance();
    settings.SetString("CurrentCategory", categoryName);
    settings.SetInt(IndexKey(categoryName), index);
    settings.SetInt("HasSavedState", 1);
    settings.SetFloat("LastPlayTime", float(now));
    settings.Save();
    platform::Log("[GameSaveStateManager] Saved state for category: {}, Index: {}", categoryName, index);
}

bool GameSaveStateManager::LoadGameState(const std::string& categoryName, int& index) {
    auto& settings = platform::Settings::Instance();
    // Testing the key tells a stored 0 from no save at all; index is set to 0 on failure, so the
    // caller never reads an old value.
    if (!settings.HasKey(IndexKey(categoryName))) {
        index = 0;
        return false;
    }
    index = settings.GetInt(IndexKey(categoryName), 0);
    platform::Log("[GameSaveStateManager] Loaded state for category: {}, Index: {}", categoryName, index);
    return true;
}

bool GameSaveStateManager::HasSavedState(const std::string& categoryName) {
    return platform::Settings::Instance().HasKey(IndexKey(categoryName));
}

// Removes just this category's index; the shared values stay, so GetLastSavedCategory can still
// name it. Without a stored index nothing is written.
void GameSaveStateManager::ClearGameState(const std::string& categoryName) {
    auto& settings = platform::Settings::Instance();
    if (!settings.HasKey(IndexKey(categoryName))) return;
    settings.DeleteKey(IndexKey(categoryName));
    settings.Save();
    platform::Log("[GameSaveStateManager] Cleared state for category: {}", categoryName);
}

void GameSaveStateManager::ClearAllGameStates() {
    auto& settings = platform::Settings::Instance();
    settings.DeleteKey("CurrentCategory");
    settings.DeleteKey("HasSavedState");
    settings.DeleteKey("LastPlayTime");
    platform::Log("[GameSaveStateManager] Cleared all game states");
}

// Returns an empty string when no category has been stored.
std::string GameSaveStateManager::GetLastSavedCategory() {
    return platform::Settings::Instance().GetString("CurrentCategory", "");
}

// Returns -1 when no save time is stored. `now` must come from the same clock as the value given
// to SaveGameState: saved at 100 and asked at 130, the result is 30.
float GameSaveStateManager::GetTimeSinceLastSave(double now) {
    auto& settings = platform::Settings::Instance();
    if (!settings.HasKey("LastPlayTime")) return -1;
    return float(now) - settings.GetFloat("LastPlayTime", 0);
}
