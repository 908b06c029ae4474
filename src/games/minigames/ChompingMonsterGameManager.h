#pragma once
// The chomping-monster game: little feeding games in turn, each picked from sets of templates, fed to a monster.

#include <memory>
#include <string>
#include <vector>

#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "engine/data/Codec.h"
#include "engine/data/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/minigames/ChompingMonsterCharacterController.h"

namespace MiniGames {

class ChompingMonsterObject;

/// A named set of little games, one of which is played when the set comes up.
struct ChompingMonsterGameTemplates {
    static void Describe(engine::Type<ChompingMonsterGameTemplates>& type) {
        type.Field("gameName", &ChompingMonsterGameTemplates::gameName)
            .Field("gameTemplates", &ChompingMonsterGameTemplates::gameTemplates);
    }
    std::string gameName;
    std::vector<engine::Handle<engine::Object>> gameTemplates;
};

/// Makes the next little game from its sets (in turn or at random, a random one of the set), shows the food it is
/// about and picks the monster on screen; the little game's own bindings call back for the monster's answers, the
/// hint and the end. The drag hint shows once.
class ChompingMonsterGameManager : public engine::Component {
public:
    enum class GameType { Sequencial_Random, Random };

    static void Describe(engine::Type<ChompingMonsterGameManager>& type);

    static constexpr float kFadedAlpha = 0.6f, kFadeSeconds = 0.4f;

    void StartRandomGame();
    void GetRandomCharacter();
    void FadeBG(bool state);
    void OnCorrectHandler();
    void OnIncorrectHandler();
    void PlayFoodFeedingHandTutorial();
    void HideFoodFeedingHandTutorial();

    ChompingMonsterObject* CurrentGame() const { return _currentGame.TryGet(); }
    ChompingMonsterCharacterController* CurrentCharacter() const;

    GameType _gameType = GameType::Sequencial_Random;
    std::vector<ChompingMonsterGameTemplates> _gameTemplates;
    std::vector<engine::Handle<ChompingMonsterCharacterController>> _characters;
    engine::Handle<engine::Transform> _gameSpawnParent;
    engine::Handle<engine::SpriteRenderer> _faderBG;
    engine::Handle<engine::SpriteRenderer> _foodSprite;
    engine::EventList<> OnMiniGameStart;
    engine::EventList<> OnMiniGameEnd;
    engine::Handle<engine::Object> _handTutorialTemplate;
    bool _canShowHandTutorial = true;

    int _currentSelectedCharacter = 0;
    int _randomGameValue = 0;
    int _randomTemplateValue = 0;

protected:
    void Start() override;

private:
    engine::Handle<BexaBase::GameUtils::HandTutorialHandler> _foodFeedHandTutorial;
    engine::Handle<ChompingMonsterObject> _currentGame;
};

}  // namespace MiniGames

GILVO_ENUM_NAMES(MiniGames::ChompingMonsterGameManager::GameType, "Sequencial_Random", "Random")
