#pragma once
// One little game of the chomping-monster game, and the picture changer its pieces use.

#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace MiniGames {

class ChompingMonsterGameManager;

/// On the root of a little game: it darkens the backdrop as it starts when `_canFadeBG`, tells the manager it has
/// started, and at its end (bound in its content) lightens it again, tells the manager and goes half a second later.
class ChompingMonsterObject : public engine::Component {
public:
    static void Describe(engine::Type<ChompingMonsterObject>& type);

    static constexpr float kRemoveDelay = 0.5f;

    void OnMiniGameEnd();

    engine::Handle<MiniGames::ChompingMonsterGameManager> ChompingMonsterGameManager;
    std::shared_ptr<const engine::Sprite> CurrentObjectSprite;
    bool _canFadeBG = false;

protected:
    void Start() override;

private:
    bool _ended = false;
};

/// Changes a renderer's picture: to a random one of its list (once at creation when asked), to a given one, or to
/// another renderer's.
class SpriteChanger : public engine::Component {
public:
    static void Describe(engine::Type<SpriteChanger>& type);

    void ChangeSpriteRandom();
    void ChangeSprite(std::shared_ptr<const engine::Sprite> sprite);
    void ChangeSpriteFrom(engine::Handle<engine::SpriteRenderer> renderer);

    engine::Handle<engine::SpriteRenderer> _targetSpriteRenderer;
    std::vector<std::shared_ptr<const engine::Sprite>> _randomSprite;
    bool _canRandomlyChangeSpriteAtCreation = false;

protected:
    void Awake() override;
};

}  // namespace MiniGames
