#pragma once
// Plays the games of one category in order inside the game scene, with confetti, curtain and a resume point.

#include <string>
#include <vector>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "utilities/SingletonComponent.h"

class MiniGame;
class SceneObjectPool;

/// The alternative asset names of one step; only their number matters to the sequence.
struct MiniGameGroupAddress {
    static void Describe(engine::Type<MiniGameGroupAddress>& type) {
        type.Field("miniGamesGroup", &MiniGameGroupAddress::miniGamesGroup);
    }
    std::vector<std::string> miniGamesGroup;
};

/// The ordered sequence player: brings each game in behind the curtain and out again when it is complete.
class GameSequenceHandler : public utilities::SingletonComponent<GameSequenceHandler> {
public:
    using Clip = Quibbo::Modules::AudioHandler::Clip;
    enum class TransitionType { In = 0, Out = 1 };

    static void Describe(engine::Type<GameSequenceHandler>& type) {
        type.Field("bgMusic", &GameSequenceHandler::bgMusic)
            .Field("haveRandomGame", &GameSequenceHandler::haveRandomGame)
            .Field("miniGameTemplates", &GameSequenceHandler::miniGameTemplates)
            .Field("VictoryTemplateName", &GameSequenceHandler::VictoryTemplateName)
            .Field("victorySoundClip", &GameSequenceHandler::victorySoundClip)
            .Field("onSequenceComplete", &GameSequenceHandler::onSequenceComplete)
            .Field("miniGameTemplateAddresses", &GameSequenceHandler::miniGameTemplateAddresses)
            .Field("_miniGameGroupTemplateAddresses", &GameSequenceHandler::_miniGameGroupTemplateAddresses)
            .Operation("LoadNextMiniGame", &GameSequenceHandler::LoadNextMiniGame)
            .Operation("SkipCurrentGame", &GameSequenceHandler::SkipCurrentGame)
            .Operation("PlayConfettiEffect", &GameSequenceHandler::PlayConfettiEffect)
            .Operation("GoBack", &GameSequenceHandler::GoBack)
            .Operation("LoadNextSequence", &GameSequenceHandler::LoadNextSequence);
    }

    void LoadNextMiniGame();
    void SkipCurrentGame();
    engine::Handle<MiniGame> GetCurrentGame() const { return _currentGame; }
    void PlayConfettiEffect();
    void GoBack();
    void LoadNextSequence(std::string sequenceName);
    /// Step selection: the game at `index` comes in next, replacing the one on screen.
    void SelectStep(int index);

    /// Games started since the last rating request.
    static inline int rateUsCounter = 0;
    static inline bool ResumeFromSave = false;
    static inline bool IsSaveStateEnabled = false;
    static inline engine::EventList<> OnSequenceCompleteEvent;
    static constexpr const char* kVictoryTrigger = "victory";

    Clip bgMusic;
    bool haveRandomGame = false;
    std::vector<engine::Handle<engine::Object>> miniGameTemplates;
    std::string VictoryTemplateName = "Confetti_1";
    engine::Handle<engine::Animator> victoryAnimator;
    Clip victorySoundClip;
    engine::EventList<> onSequenceComplete;
    std::vector<std::string> miniGameTemplateAddresses;
    std::vector<MiniGameGroupAddress> _miniGameGroupTemplateAddresses;
    float sequenceStartTime = 0;
    engine::Handle<SceneObjectPool> sceneObjectPool;

    int CurrentTemplateIndex() const { return _currentTemplateIndex; }
    bool IsGameLoading() const { return _isGameLoading; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine BeforeFirstFrame();
    engine::Routine BetweenGames();
    engine::Routine ReplaceGame();
    void LoadNextGameTemplate();
    void HandleTransition(TransitionType type);
    void EndOfSequence();
    void UnloadCurrentGame();
    /// The number of steps: the shorter of the templates and the address array that counts the steps.
    int StepCount() const;

    engine::Handle<MiniGame> _currentGame;
    bool _toShowConfetti = false;
    int _currentTemplateIndex = 0;
    bool _isGameLoading = false;
    int skipListener_ = -1;
};

/// The resume points of the categories, in the stored settings; it keeps nothing in memory.
struct GameSaveStateManager {
    /// `now` is the game clock's time, stored as the moment of the save.
    static void SaveGameState(const std::string& categoryName, int index, double now);
    static bool LoadGameState(const std::string& categoryName, int& index);
    static bool HasSavedState(const std::string& categoryName);
    static void ClearGameState(const std::string& categoryName);
    static void ClearAllGameStates();
    static std::string GetLastSavedCategory();
    static float GetTimeSinceLastSave(double now);
    static std::string IndexKey(const std::string& categoryName) { return "GameSaveState_" + categoryName + "_Index"; }
};
