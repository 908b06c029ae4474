/*
 * Runs one game's life, from creation to its completion report. Awake finds the sequence handler,
 * starts the clock and sets the banner; InitGame and EndGame then raise the events that content
 * listens to. EndGame also logs the time since Awake. The sound and curtain calls are forwarded to
 * shared handlers and do nothing when those are absent.
 */
#include "BexaBase/Core/MiniGame.h"

#include <array>
#include <utility>

#include "BexaBase/Core/GameSequenceHandler.h"
#include "BexaBase/Core/KitAnalytics.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/GameQuit/GameQuitHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "utilities/ComponentExtensions.h"

using Quibbo::Modules::SceneLoadingHandler::LoadingSceneHandler;

void MiniGame::Awake() {
    // Looked up once; if the game is moved under another handler later, this one stays in use.
    gameSequenceHandler = engine::Handle<GameSequenceHandler>(GetObject().GetComponentInParent<GameSequenceHandler>());
    // The clock starts at creation, not in InitGame, so "time_taken" includes any wait before the
    // game begins. A derived Awake that skips this one leaves the start at 0.
    miniGameStartTime = float(Time().time);
    auto ads = Quibbo::AdsHandler::Instance;
    if (!ads) return;
    if (showBannerAd) {
        ads->ShowBannerAd();
        platform::Log("Banner Ad from MiniGame");
    } else {
        // An explicit hide, so a banner put up by an earlier game does not stay on screen.
        ads->HideBannerAd();
    }
}

void MiniGame::InitGame() { onGameInit.Raise(); }

void MiniGame::EndGame() {
    platform::Log("Game Ended: {}", GetObject().Name());
    // A quit popup still open at this point is closed before listeners learn that the game is
    // over.
    if (GameQuitHandler::Instance && GameQuitHandler::Instance->isPopupVisible) {
        platform::Log("Popup hide {}", GameQuitHandler::Instance->isPopupVisible ? "True" : "False");
        GameQuitHandler::Instance->HidePopup();
    }
    onGameComplete.Raise();
    const float taken = float(Time().time) - miniGameStartTime;
    // Unqualified, GetTimeGroups is this class's own version with second-sized ranges, not the
    // minute version in KitAnalytics: 42 seconds is logged as "41-45 seconds", not "min_0_1".
    BexaBase::KitAnalytics::LogEvent("mini_game_completed",
                                     {{"time_taken", GetTimeGroups(taken)},
                                      {"game_name", BexaBase::KitAnalytics::CleanObjectName(GetObject().Name())}});
}

void MiniGame::EndGame(float delay) {
    // The game may be destroyed during the delay; the handle then tests false and the call ends
    // without raising or logging anything.
    engine::Handle<MiniGame> self(this);
    utilities::ComponentExtensions::Invoke(
        *this,
        [self] {
            if (self) self->EndGame();
        },
        delay);
}

void MiniGame::LoadGameOnStepSelection(int index) {
    // Empty when no parent carried a handler at Awake, as when a game runs outside a sequence.
    if (!gameSequenceHandler) {
        platform::Warning("LoadGameOnStepSelection needs a sequence player");
        return;
    }
    gameSequenceHandler->SelectStep(index);
}

void MiniGame::PlaySound(Clip audioClip) {
    if (PluginManager::Instance) PluginManager::Instance->PlaySound(std::move(audioClip));
}

void MiniGame::PlayBgSound(Clip audioClip) {
    if (PluginManager::Instance) PluginManager::Instance->ChangeBgSound(std::move(audioClip));
}

void MiniGame::ShowLoadingTransition(LoadingTransitionType transitionType) {
    if (auto curtain = LoadingSceneHandler::Instance()) curtain->StartLoading(transitionType);
}

void MiniGame::StopLoadingTransition() {
    if (auto curtain = LoadingSceneHandler::Instance()) curtain->StopLoading({});
}

std::string MiniGame::GetTimeGroups(float seconds) {
    // Each number is an exclusive upper bound, so exactly 5 seconds already reads "6-10 seconds".
    // The last range is 15 seconds wide, the others 5; from 60 on, the fallback text applies.
    static constexpr std::array<std::pair<float, const char*>, 10> kBuckets{{{5, "0-5 seconds"},
                                                                             {10, "6-10 seconds"},
                                                                             {15, "11-15 seconds"},
                                                                             {20, "16-20 seconds"},
                                                                             {25, "21-25 seconds"},
                                                                             {30, "26-30 seconds"},
                                                                             {35, "31-35 seconds"},
                                                                             {40, "36-40 seconds"},
                                                                             {45, "41-45 seconds"},
                                                                             {60, "46-60 seconds"}}};
    for (const auto& [below, text] : kBuckets)
        if (seconds < below) return text;
    return "1+ minute";
}
