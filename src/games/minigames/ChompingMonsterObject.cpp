/*
 * Reports one little game's start and end to its manager, and swaps sprites on a renderer. The
 * manager sets the back link after instantiating the game; Start and OnMiniGameEnd both go through
 * it, while removal at the end happens with or without it. SpriteChanger stands apart: its random
 * and copy-from methods both end in ChangeSprite.
 */
#include "games/minigames/ChompingMonsterObject.h"

#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "games/minigames/ChompingMonsterGameManager.h"

namespace MiniGames {

void ChompingMonsterObject::Describe(engine::Type<ChompingMonsterObject>& type) {
    type.Field("CurrentObjectSprite", &ChompingMonsterObject::CurrentObjectSprite)
        .Field("_canFadeBG", &ChompingMonsterObject::_canFadeBG)
        .Operation("OnMiniGameEnd", &ChompingMonsterObject::OnMiniGameEnd);
}

void ChompingMonsterObject::Start() {
    // In these methods the name means the handle field, which hides the class of the same name.
    if (!ChompingMonsterGameManager) return;
    if (_canFadeBG) ChompingMonsterGameManager->FadeBG(true);
    ChompingMonsterGameManager->OnMiniGameStart.Raise();
}

void ChompingMonsterObject::OnMiniGameEnd() {
    // Ended once: a later call would start a second game beside the next one.
    if (_ended) return;
    // Set before the event goes out, so a listener that calls back into OnMiniGameEnd returns at
    // once.
    _ended = true;
    if (ChompingMonsterGameManager) {
        if (_canFadeBG) ChompingMonsterGameManager->FadeBG(false);
        ChompingMonsterGameManager->OnMiniGameEnd.Raise();
    }
    // The object outlives the event by 0.5 seconds, a little more than the manager's 0.4 second
    // fade.
    Destroy(GetObject(), kRemoveDelay);
}

void SpriteChanger::Describe(engine::Type<SpriteChanger>& type) {
    type.Field("_targetSpriteRenderer", &SpriteChanger::_targetSpriteRenderer)
        .Field("_randomSprite", &SpriteChanger::_randomSprite)
        .Field("_canRandomlyChangeSpriteAtCreation", &SpriteChanger::_canRandomlyChangeSpriteAtCreation)
        .Operation("ChangeSpriteRandom", &SpriteChanger::ChangeSpriteRandom)
        .Operation("ChangeSprite", &SpriteChanger::ChangeSprite)
        .Operation("ChangeSpriteFrom", &SpriteChanger::ChangeSpriteFrom);
}

void SpriteChanger::Awake() {
    if (_canRandomlyChangeSpriteAtCreation) ChangeSpriteRandom();
}

void SpriteChanger::ChangeSpriteRandom() {
    if (!_randomSprite.empty()) ChangeSprite(engine::Random::Instance().Element(_randomSprite));
}

void SpriteChanger::ChangeSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (_targetSpriteRenderer) _targetSpriteRenderer->sprite = std::move(sprite);
}

void SpriteChanger::ChangeSpriteFrom(engine::Handle<engine::SpriteRenderer> renderer) {
    if (renderer) ChangeSprite(renderer->sprite);
}

}  // namespace MiniGames
