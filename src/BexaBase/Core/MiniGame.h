#pragma once
// The unit every game in a sequence carries on its root: the sequence tells it to begin, it says when it is done.

#include <string>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

class GameSequenceHandler;

/// A game's contract with the sequence players: `InitGame` when the curtain has opened, `EndGame` when finished.
class MiniGame : public engine::Component {
public:
    using LoadingTransitionType = Quibbo::Modules::SceneLoadingHandler::LoadingTransitionType;
    using Clip = Quibbo::Modules::AudioHandler::Clip;

    static void Describe(engine::Type<MiniGame>& type) {
        type.Field("nextGameTransitionType", &MiniGame::nextGameTransitionType)
            .Field("playConfettiOnEnd", &MiniGame::playConfettiOnEnd)
            .Field("onGameComplete", &MiniGame::onGameComplete)
            .Field("onGameInit", &MiniGame::onGameInit)
            .Field("onGameUnload", &MiniGame::onGameUnload)
            .Field("showBannerAd", &MiniGame::showBannerAd)
            .Operation("InitGame", &MiniGame::InitGame)
            .Operation("EndGame", static_cast<void (MiniGame::*)()>(&MiniGame::EndGame))
            .Operation("EndGameAfter", static_cast<void (MiniGame::*)(float)>(&MiniGame::EndGame))
            .Operation("LoadGameOnStepSelection", &MiniGame::LoadGameOnStepSelection)
            .Operation("PlaySound", &MiniGame::PlaySound)
            .Operation("PlayBgSound", &MiniGame::PlayBgSound)
            .Operation("ShowLoadingTransition", &MiniGame::ShowLoadingTransition)
            .Operation("StopLoadingTransition", &MiniGame::StopLoadingTransition);
    }

    virtual void InitGame();
    void EndGame();
    void EndGame(float delay);
    void LoadGameOnStepSelection(int index);
    void PlaySound(Clip audioClip);
    void PlayBgSound(Clip audioClip);
    void ShowLoadingTransition(LoadingTransitionType transitionType);
    void StopLoadingTransition();

    /// The bucket text of a game's "time_taken".
    static std::string GetTimeGroups(float seconds);

    engine::Handle<GameSequenceHandler> gameSequenceHandler;
    LoadingTransitionType nextGameTransitionType = LoadingTransitionType::DefaultTransition;
    bool playConfettiOnEnd = true;
    engine::EventList<> onGameComplete;
    engine::EventList<> onGameInit;
    engine::EventList<> onGameUnload;
    float miniGameStartTime = 0;
    bool showBannerAd = true;

protected:
    /// Derived games that need their own creation step call this first.
    void Awake() override;
};
