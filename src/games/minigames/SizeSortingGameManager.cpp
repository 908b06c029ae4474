/*
 * Runs the turns of the size game from pools that `Start` fills once with inactive portions and
 * character pairs. `InitializeGame` needs those pools and takes one food and two characters from
 * them. Feeding comes back through the mouth's listener into `Eaten`, which counts to two, sends
 * the pair off and, when the right one has left, calls `InitializeGame` again. Callbacks hold
 * handles and test them, since a tween or an event can outlive its target.
 */
#include "games/minigames/SizeSortingGameManager.h"

#include <algorithm>

#include "BexaBase/GameUtils/Draggable.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "games/recipe/CookingSoundsHandler.h"
#include "platform/Log.h"

namespace MiniGames {

using BexaBase::GameUtils::Draggable;
using Quibbo::Modules::AudioHandler::AudioHandler;

namespace {

constexpr int kSeeds = 1000;
constexpr float kBigLift = 0.5f, kBigLiftSeconds = 0.1f;

// Portion and mouth both take their tag from here, so the two sides spell a size the same way.
// Anything but `Big`, `None` included, comes out as small.
const char* TagOf(Size size) { return size == Size::Big ? "big" : "small"; }

Draggable* DraggableOf(engine::Object& portion) { return portion.GetComponentInChildren<Draggable>(true); }

}  // namespace

void SizeSortingGameManager::Describe(engine::Type<SizeSortingGameManager>& type) {
    type.Field("_characterSpawnPoints", &SizeSortingGameManager::_characterSpawnPoints)
        .Field("_foodSpawnPoints", &SizeSortingGameManager::_foodSpawnPoints)
        .Field("_smallScale", &SizeSortingGameManager::_smallScale)
        .Field("_bigScale", &SizeSortingGameManager::_bigScale)
        .Field("_characterExitDelay", &SizeSortingGameManager::_characterExitDelay)
        .Field("_characterExitEndPoint", &SizeSortingGameManager::_characterExitEndPoint)
        .Field("_bgSpriteParent", &SizeSortingGameManager::_bgSpriteParent)
        .Field("_tableSpriteParent", &SizeSortingGameManager::_tableSpriteParent)
        .Field("_characters", &SizeSortingGameManager::_characters)
        .Field("_foodItems", &SizeSortingGameManager::_foodItems)
        .Field("OnFoodItemSpawned", &SizeSortingGameManager::OnFoodItemSpawned)
        .Field("OnCharacterEnter", &SizeSortingGameManager::OnCharacterEnter)
        .Field("OnCharacterExit", &SizeSortingGameManager::OnCharacterExit)
        .Operation("InitializeGame", &SizeSortingGameManager::InitializeGame)
        .Check([](const SizeSortingGameManager& m) -> std::string {
            for (const Food& food : m._foodItems)
                if (food.foodType != FoodType::Fruits && food.foodType != FoodType::Food)
                    return "every food is typed Fruits or Food, or nothing sounds its eating";
            return {};
        });
}

// Draws again until the result differs from `avoid`. The early return matters: with `count` 1 and
// `avoid` 0 the loop could never end. With `count` 2 the result is forced, so avoiding 0 gives 1.
int SizeSortingGameManager::DrawOtherThan(int avoid, int count) {
    if (count < 2) return 0;
    auto& random = engine::Random::Instance();
    int drawn = random.Range(0, count);
    while (drawn == avoid) drawn = random.Range(0, count);
    return drawn;
}

void SizeSortingGameManager::Awake() {
    // A seed of its own for each game, never the last one's.
    auto& random = engine::Random::Instance();
    do {
        _seedNumber = random.Range(0, kSeeds);
    } while (_seedNumber == _prevRandomValue);
    random.Seed(uint64_t(_seedNumber));

    if (!_bgSpriteParent) return;
    const auto backgrounds = _bgSpriteParent->ChildObjects();
    if (backgrounds.empty()) return;
    // The table is chosen by the background's index, so the children of both parents must be in
    // matching order. With fewer tables than backgrounds, an index past the last table leaves
    // every table off.
    const size_t shown = size_t(random.Range(0, int(backgrounds.size())));
    for (size_t i = 0; i < backgrounds.size(); ++i) backgrounds[i]->SetActive(i == shown);
    if (!_tableSpriteParent) return;
    const auto tables = _tableSpriteParent->ChildObjects();
    for (size_t i = 0; i < tables.size(); ++i) tables[i]->SetActive(i == shown);
}

void SizeSortingGameManager::Start() {
    if (auto* sounds = GetObject().GetComponent<CookingSoundsHandler>()) _cookingSoundsHandler = sounds;
    const engine::Handle<SizeSortingGameManager> self(this);

    const auto places = _foodSpawnPoints ? _foodSpawnPoints->ChildObjects() : std::vector<engine::Object*>{};
    if (places.size() >= 2)
        for (const Food& food : _foodItems) {
            if (!food.FoodTemplate) continue;
            Portions entry;
            engine::Object& small = Instantiate(*food.FoodTemplate, &places[0]->GetTransform());
            engine::Object& big = Instantiate(*food.FoodTemplate, &places[1]->GetTransform());
            small.SetActive(false);
            big.SetActive(false);
            entry.small = engine::Handle<engine::Object>(&small);
            entry.big = engine::Handle<engine::Object>(&big);
            entry.min = glm::vec4(glm::vec3(food.MouthCrumColorMinGradient), 1);
            entry.max = glm::vec4(glm::vec3(food.MouthCrumColorMaxGradient), 1);
            entry.type = food.foodType;
            // A wrong drop makes the portion's own character sulk; listened to once, however often it is served.
            if (auto* d = DraggableOf(small))
                d->onIncorrectHandledEvent.AddListener([self] {
                    // Small belongs to the right character and big to the left, as
                    // `InitializeGame` sets them up. The handle is read when the drop happens, so
                    // it finds the character of that turn.
                    if (self && self->_rightCharacter) self->_rightCharacter->PlayAngryOrSadAnim();
                });
            if (auto* d = DraggableOf(big))
                d->onIncorrectHandledEvent.AddListener([self] {
                    if (self && self->_leftCharacter) self->_leftCharacter->PlayAngryOrSadAnim();
                });
            _foodPool.push_back(entry);
        }

    const auto sides = _characterSpawnPoints ? _characterSpawnPoints->ChildObjects() : std::vector<engine::Object*>{};
    if (sides.size() >= 2)
        for (const auto& kind : _characters) {
            if (!kind) continue;
            Pair pair;
            // Each kind is copied for both sides, so any left copy can be paired with any right
            // copy, and a lone kind can still fill both.
            for (size_t side = 0; side < 2; ++side) {
                engine::Object& copy = Instantiate(*kind, &sides[side]->GetTransform());
                copy.SetActive(false);
                copy.GetTransform().SetLocalPosition({0, _characterExitEndPoint, 0});
                auto* character = copy.GetComponent<SizeSortingCharacter>();
                (side == 0 ? pair.left : pair.right) = engine::Handle<SizeSortingCharacter>(character);
            }
            if (pair.left && pair.right) _characterPool.push_back(pair);
        }
    if (_foodPool.empty() || _characterPool.empty())
        platform::Error("[SizeSortingGameManager] {} has no food or no character to serve", GetObject().Name());
}

void SizeSortingGameManager::InitializeGame() {
    if (_foodPool.empty() || _characterPool.empty() || !_foodSpawnPoints) return;
    // Portions are reused, so a piece left over in this list would be taken for already eaten when
    // its food is served again.
    _eatenThisTurn.clear();
    // The counter runs on and the remainder wraps it: with three foods, turns 0 to 3 serve 0, 1,
    // 2, 0.
    const Portions& entry = _foodPool[size_t(_counterFood) % _foodPool.size()];
    _counterFood += 1;
    const int k = _spawnedFoodCount++;
    const auto places = _foodSpawnPoints->ChildObjects();
    // Turn 0 puts small on place 1 and big on place 0, turn 1 the other way round. The pool test
    // above covers the indexing as long as the places stay in the scene, because `Start` pools
    // food only when there are at least two.
    engine::Transform& smallPlace = places[k % 2 == 0 ? 1 : 0]->GetTransform();
    engine::Transform& bigPlace = places[k % 2 == 0 ? 0 : 1]->GetTransform();
    if (entry.small) SetUpPortion(*entry.small, Size::Small, smallPlace);
    if (entry.big) SetUpPortion(*entry.big, Size::Big, bigPlace);
    _turnFoodType = entry.type;

    // Two different characters, never the last turn's on the left; with only one, it eats both portions.
    const int count = int(_characterPool.size());
    // `_prevRandomValue` holds the last left index from here on and starts at 0. With two pairs
    // the sides therefore swap each turn: left 1 and right 0, then left 0 and right 1. With more,
    // the right one may repeat from turn to turn, as it is only kept apart from the left.
    const int left = DrawOtherThan(_prevRandomValue, count);
    _prevRandomValue = left;
    const int right = DrawOtherThan(left, count);
    _leftCharacter = _characterPool[size_t(left)].left;
    _rightCharacter = _characterPool[size_t(right)].right;
    for (SizeSortingCharacter* c : {_leftCharacter.TryGet(), _rightCharacter.TryGet()})
        if (c) c->UpdateColorOfMouthCrumEffect(entry.min, entry.max);
    if (_leftCharacter) SetUpCharacter(*_leftCharacter, Size::Big);
    if (_rightCharacter) SetUpCharacter(*_rightCharacter, Size::Small);
}

void SizeSortingGameManager::SetUpPortion(engine::Object& portion, Size size, engine::Transform& place) {
    engine::Transform& t = portion.GetTransform();
    t.SetParent(&place, false);
    Draggable* draggable = DraggableOf(portion);
    const float scale = size == Size::Big ? _bigScale : _smallScale;
    if (draggable) {
        draggable->SetTagToCompare(TagOf(size));
        draggable->isDraggable = false;  // until it has come up
    }
    const engine::Handle<engine::Transform> handle(&t);
    // Ends a tween left from the last serving, such as the shrink in `Eaten`. It must come before
    // the new ones are made, or it would end those too.
    tween::Kill(handle.TryGet());
    if (size == Size::Big) tween::LocalMoveY(handle, kBigLift, kBigLiftSeconds);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalEuler({0, 0, 0});
    // The draggable part sits below the root, so the first child's own offset and turn are cleared
    // too; resetting the root alone would leave them in place.
    if (const auto children = t.ChildObjects(); !children.empty()) {
        engine::Transform& first = children.front()->GetTransform();
        tween::Kill(&first);
        first.SetLocalPosition({0, 0, 0});
        first.SetLocalEuler({0, 0, 0});
    }
    portion.SetActive(true);
    t.SetLocalScale({0, 0, 0});
    const engine::Handle<SizeSortingGameManager> self(this);
    const engine::Handle<Draggable> drag(draggable);
    // Runs for each portion, so `OnFoodItemSpawned` is raised twice a turn when both are there.
    // Dragging opens only here, once the growth is over.
    tween::Scale(handle, {scale, scale, 0}, kAppearSeconds).OnComplete([self, drag] {
        if (!self) return;
        self->OnFoodItemSpawned.Raise();
        if (drag) drag->isDraggable = true;
    });
}

void SizeSortingGameManager::SetUpCharacter(SizeSortingCharacter& character, Size size) {
    const float scale = size == Size::Big ? _bigScale : _smallScale;
    engine::Transform& t = character.GetTransform();
    t.SetLocalScale({scale, scale, 0});
    const engine::Handle<SizeSortingGameManager> self(this);
    const engine::Handle<SizeSortingCharacter> who(&character);
    if (auto* mouth = character.FeedContainer()) {
        mouth->SetTagToCompare(TagOf(size));
        // Added anew every turn and taken off in `Eaten` after the second portion. If it stayed, a
        // reused character would carry two and start its chewing twice for one bite.
        mouth->onHandleInteraction.AddListener([self, who](engine::Handle<engine::Transform> piece) {
            if (!self) return;
            if (who) who->PlayCharacterAnimation();
            self->Eaten(piece);
        });
    }
    character.GetObject().SetActive(true);
    const engine::Handle<engine::Transform> handle(&t);
    tween::Kill(handle.TryGet());
    tween::LocalMoveY(handle, 0, kAppearSeconds).OnStart([self] {
        if (self) self->OnCharacterEnter.Raise();
    });
}

void SizeSortingGameManager::Eaten(engine::Handle<engine::Transform> piece) {
    // What is eaten is gone: it can be neither dragged again nor counted twice.
    if (std::find(_eatenThisTurn.begin(), _eatenThisTurn.end(), piece) != _eatenThisTurn.end()) return;
    _eatenThisTurn.push_back(piece);
    if (piece) {
        if (auto* draggable = piece->GetObject().GetComponent<Draggable>()) draggable->isDraggable = false;
        if (engine::Transform* portion = piece->Parent()) {
            const engine::Handle<engine::Transform> handle(portion);
            tween::Kill(handle.TryGet());
            tween::Scale(handle, {0, 0, 0}, kEatenSeconds).OnComplete([handle] {
                if (handle) handle->GetObject().SetActive(false);
            });
        }
    }
    // The portion counts whatever its eating sounds like.
    PlayEatingSound(_turnFoodType);
    _foodEaten += 1;
    if (_foodEaten < 2) return;
    _foodEaten = 0;
    for (SizeSortingCharacter* c : {_leftCharacter.TryGet(), _rightCharacter.TryGet()})
        if (c && c->FeedContainer()) c->FeedContainer()->onHandleInteraction.RemoveAllListeners();
    const engine::Handle<SizeSortingGameManager> self(this);
    for (const auto& who : {_leftCharacter, _rightCharacter}) {
        if (!who) continue;
        // The right character stands for the pair: tied to its tween, the exit event and the next
        // turn come once and not twice.
        const bool last = who == _rightCharacter;
        const engine::Handle<engine::Transform> handle(&who->GetTransform());
        // With the default values the next turn starts about 3 + 0.5 = 3.5 seconds after the
        // second bite. Even with no delay, the 0.5 seconds of the exit outlast the 0.3 of the
        // shrink.
        auto& exit = tween::LocalMoveY(handle, _characterExitEndPoint, kExitSeconds).Delay(_characterExitDelay);
        exit.OnComplete([self, handle, last] {
            // Hiding must come before the next turn: the same copy may be drawn again, and in the
            // other order it would be switched off just after being set up.
            if (handle) handle->GetObject().SetActive(false);
            if (last && self) self->InitializeGame();
        });
        if (last)
            exit.OnStart([self] {
                if (self) self->OnCharacterExit.Raise();
            });
    }
}

void SizeSortingGameManager::PlayEatingSound(FoodType type) {
    // Stops what is playing even if no eating sound follows; a missing handler or an unset type is
    // only logged, and `Eaten` still counts the portion.
    if (auto audio = AudioHandler::Instance()) audio->StopSound();
    if (!_cookingSoundsHandler) {
        platform::Error("Cooking Sounds Handler not found.");
        return;
    }
    switch (type) {
        case FoodType::Fruits:
            _cookingSoundsHandler->PlaySound("Fruit Eating");
            break;
        case FoodType::Food:
            _cookingSoundsHandler->PlaySound("EatingYum");
            break;
        default:
            platform::Error("Undefined Food Type");
            break;
    }
}

}  // namespace MiniGames
