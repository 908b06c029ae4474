/*
 * Starts rounds of the feeding game: StartRandomGame picks a set and a template, instantiates it,
 * links it back to the manager and copies its sprite to the food renderer. The made game's
 * ChompingMonsterObject then calls FadeBG and raises the start and end events through that link.
 * Answers and the drag hint go to whichever character _currentSelectedCharacter indexes, so
 * GetRandomCharacter decides who reacts. The hint needs Start to have run, since its handler is
 * made there.
 */
#include "games/minigames/ChompingMonsterGameManager.h"

#include "BexaBase/GameUtils/Container.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tween.h"
#include "games/minigames/ChompingMonsterObject.h"
#include "platform/Log.h"

namespace MiniGames {

using BexaBase::GameUtils::HandAnimation;
using BexaBase::GameUtils::HandTutorialHandler;
using BexaBase::GameUtils::HandTutorialType;

void ChompingMonsterGameManager::Describe(engine::Type<ChompingMonsterGameManager>& type) {
    using M = ChompingMonsterGameManager;
    type.Field("_gameType", &M::_gameType)
        .Field("_gameTemplates", &M::_gameTemplates)
        .Field("_characters", &M::_characters)
        .Field("_gameSpawnParent", &M::_gameSpawnParent)
        .Field("_faderBG", &M::_faderBG)
        .Field("_foodSprite", &M::_foodSprite)
        .Field("OnMiniGameStart", &M::OnMiniGameStart)
        .Field("OnMiniGameEnd", &M::OnMiniGameEnd)
        .Field("_handTutorialTemplate", &M::_handTutorialTemplate)
        .Field("_canShowHandTutorial", &M::_canShowHandTutorial)
        .Operation("StartRandomGame", &M::StartRandomGame)
        .Operation("GetRandomCharacter", &M::GetRandomCharacter)
        .Operation("FadeBG", &M::FadeBG)
        .Operation("OnCorrectHandler", &M::OnCorrectHandler)
        .Operation("OnIncorrectHandler", &M::OnIncorrectHandler)
        .Operation("PlayFoodFeedingHandTutorial", &M::PlayFoodFeedingHandTutorial)
        .Operation("HideFoodFeedingHandTutorial", &M::HideFoodFeedingHandTutorial);
}

void ChompingMonsterGameManager::Start() {
    if (!_handTutorialTemplate) return;
    engine::Object& hint = Instantiate(*_handTutorialTemplate, &GetTransform());
    if (auto* handler = hint.GetComponent<HandTutorialHandler>()) {
        _foodFeedHandTutorial = handler;
        handler->HideTutorial();
    }
}

void ChompingMonsterGameManager::StartRandomGame() {
    // Cleared before the checks, so CurrentGame() gives null rather than the previous game when a
    // start stops on the way.
    _currentGame.Reset();
    if (_gameTemplates.empty()) {
        platform::Error("[ChompingMonsterGameManager] {} has no game to start", GetObject().Name());
        return;
    }
    auto& random = engine::Random::Instance();
    const int sets = int(_gameTemplates.size());
    if (_gameType == GameType::Random) {
        _randomGameValue = random.Range(0, sets);
    } else {
        _randomGameValue %= sets;
    }
    const auto& set = _gameTemplates[size_t(_randomGameValue)].gameTemplates;
    // The place moves on before the empty-set check, so an empty set costs one call and does not
    // hold up the turn. With three sets, place 2 plays set 2 and stores (2 + 1) % 3 = 0; `set`
    // already refers to set 2 and is unaffected.
    if (_gameType == GameType::Sequencial_Random) _randomGameValue = (_randomGameValue + 1) % sets;
    if (set.empty()) return;
    _randomTemplateValue = random.Range(0, int(set.size()));
    if (!set[size_t(_randomTemplateValue)]) return;
    engine::Object& made = Instantiate(*set[size_t(_randomTemplateValue)], _gameSpawnParent.TryGet());
    made.SetActive(true);
    auto* game = made.GetComponent<ChompingMonsterObject>();
    if (!game) return;
    // The game's Start returns early on an empty handle, so without this link there is no backdrop
    // fade and no OnMiniGameStart.
    game->ChompingMonsterGameManager = engine::Handle<ChompingMonsterGameManager>(this);
    _currentGame = game;
    if (_foodSprite) _foodSprite->sprite = game->CurrentObjectSprite;
}

ChompingMonsterCharacterController* ChompingMonsterGameManager::CurrentCharacter() const {
    // The index starts at 0, so the first character answers until GetRandomCharacter is called; an
    // empty list or an index out of range gives null, which the callers here check.
    if (_currentSelectedCharacter < 0 || size_t(_currentSelectedCharacter) >= _characters.size()) return nullptr;
    return _characters[size_t(_currentSelectedCharacter)].TryGet();
}

void ChompingMonsterGameManager::GetRandomCharacter() {
    if (_characters.empty()) return;
    _currentSelectedCharacter = engine::Random::Instance().Range(0, int(_characters.size()));
    for (size_t i = 0; i < _characters.size(); ++i)
        if (_characters[i]) _characters[i]->GetObject().SetActive(int(i) == _currentSelectedCharacter);
}

void ChompingMonsterGameManager::FadeBG(bool state) {
    if (!_faderBG) return;
    engine::Handle<engine::SpriteRenderer> r = _faderBG;
    // The getter reads the renderer's present alpha and only alpha is written, so the backdrop
    // keeps its colour. The target is 0.6 for true and 0 for false, over 0.4 seconds.
    tween::To(
        r.TryGet(), [r] { return r->color.a; }, [r](float a) { r->color.a = a; }, state ? kFadedAlpha : 0.f,
        kFadeSeconds);
}

void ChompingMonsterGameManager::OnCorrectHandler() {
    if (auto* monster = CurrentCharacter()) monster->PlayEatingAnimation();
}

void ChompingMonsterGameManager::OnIncorrectHandler() {
    if (auto* monster = CurrentCharacter()) monster->PlayRandomAnimAngrySad();
}

void ChompingMonsterGameManager::PlayFoodFeedingHandTutorial() {
    if (!_foodFeedHandTutorial || !_canShowHandTutorial || !_foodSprite) return;
    auto* monster = CurrentCharacter();
    auto* mouth = monster ? monster->GetObject().GetComponentInChildren<BexaBase::GameUtils::Container>() : nullptr;
    if (!mouth) return;
    HandAnimation drag;
    drag.handTutorialType = HandTutorialType::Drag;
    drag.fromPositionTransform = engine::Handle<engine::Transform>(&_foodSprite->GetTransform());
    drag.toPositionTransform = engine::Handle<engine::Transform>(&mouth->GetTransform());
    drag.duration = 1.4f;
    _foodFeedHandTutorial->PlayTutorial(drag);
    // Spent only here, after the hint has been played: a call that returned early for want of a
    // food renderer, monster or mouth leaves it available.
    _canShowHandTutorial = false;
}

void ChompingMonsterGameManager::HideFoodFeedingHandTutorial() {
    if (_foodFeedHandTutorial) _foodFeedHandTutorial->HideTutorial();
}

}  // namespace MiniGames
