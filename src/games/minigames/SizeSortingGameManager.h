#pragma once
// The size-sorting game: a big and a small character, and a big and a small portion of one food for them to eat.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/data/Codec.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/minigames/SizeSortingCharacter.h"

class CookingSoundsHandler;

namespace MiniGames {

enum class FoodType { None, Fruits, Food };
enum class Size { None, Small, Big };

}  // namespace MiniGames

GILVO_ENUM_NAMES(MiniGames::FoodType, "None", "Fruits", "Food")
GILVO_ENUM_NAMES(MiniGames::Size, "None", "Small", "Big")

namespace MiniGames {

/// One food served in both sizes, with the colours of the crumbs it makes and the kind of eating it sounds like.
struct Food {
    static void Describe(engine::Type<Food>& type) {
        type.Field("FoodTemplate", &Food::FoodTemplate)
            .Field("MouthCrumColorMinGradient", &Food::MouthCrumColorMinGradient)
            .Field("MouthCrumColorMaxGradient", &Food::MouthCrumColorMaxGradient)
            .Field("foodType", &Food::foodType);
    }
    /// One portion; the `Draggable` is on a child.
    engine::Handle<engine::Object> FoodTemplate;
    glm::vec4 MouthCrumColorMinGradient{1};
    glm::vec4 MouthCrumColorMaxGradient{1};
    FoodType foodType = FoodType::None;
};

/// Each turn serves the next food as a small and a big portion, their places swapping every turn, to a big
/// character on the left and a small one on the right, two different ones drawn each turn (the one there is, when
/// there is only one). A portion dropped on the mouth of its size is eaten, and goes; dropped anywhere else it goes
/// back and its character sulks. Once both are eaten the pair leaves after `_characterExitDelay` seconds and the next
/// comes. Every portion and character is made once, at start, and reused.
class SizeSortingGameManager : public engine::Component {
public:
    static void Describe(engine::Type<SizeSortingGameManager>& type);

    static constexpr float kAppearSeconds = 0.75f, kExitSeconds = 0.5f, kEatenSeconds = 0.3f;

    /// Serves the next turn.
    void InitializeGame();

    SizeSortingCharacter* LeftCharacter() const { return _leftCharacter.TryGet(); }
    SizeSortingCharacter* RightCharacter() const { return _rightCharacter.TryGet(); }

    engine::Handle<engine::Transform> _characterSpawnPoints;
    engine::Handle<engine::Transform> _foodSpawnPoints;
    float _smallScale = 0.7f;
    float _bigScale = 1.f;
    float _characterExitDelay = 3;
    float _characterExitEndPoint = -8;
    engine::Handle<engine::Transform> _bgSpriteParent;
    engine::Handle<engine::Transform> _tableSpriteParent;
    std::vector<engine::Handle<engine::Object>> _characters;
    std::vector<Food> _foodItems;
    engine::EventList<> OnFoodItemSpawned;
    engine::EventList<> OnCharacterEnter;
    engine::EventList<> OnCharacterExit;

    int _counterCharacter = 0;
    int _counterFood = 0;
    int _foodEaten = 0;
    int _spawnedFoodCount = 0;
    int _seedNumber = 0;
    int _prevRandomValue = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    struct Portions {
        engine::Handle<engine::Object> small, big;
        glm::vec4 min{1}, max{1};
        FoodType type = FoodType::None;
    };
    struct Pair {
        engine::Handle<SizeSortingCharacter> left, right;
    };

    void SetUpPortion(engine::Object& portion, Size size, engine::Transform& place);
    void SetUpCharacter(SizeSortingCharacter& character, Size size);
    void Eaten(engine::Handle<engine::Transform> piece);
    void PlayEatingSound(FoodType type);
    /// A random index below `count` other than `avoid`, or 0 when there is no other.
    static int DrawOtherThan(int avoid, int count);

    engine::Handle<SizeSortingCharacter> _leftCharacter, _rightCharacter;
    engine::Handle<CookingSoundsHandler> _cookingSoundsHandler;
    std::vector<Portions> _foodPool;
    std::vector<Pair> _characterPool;
    FoodType _turnFoodType = FoodType::None;
    /// The portions eaten this turn, each counted once.
    std::vector<engine::Handle<engine::Transform>> _eatenThisTurn;
};

}  // namespace MiniGames
