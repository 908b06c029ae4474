#pragma once
// A pooled enemy: falls from above the view until a bullet hits it or it has fallen out below.

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameUtils {
class SpriteRendererGroup;
}

namespace BexaBase::GameTemplates::VerticalShooter {

/// Falls `_fallSpeed` units a second. A hit (`OnBulletHit`) hides it at once and gives it back to its pool
/// `_destroyDelay` seconds later, so effects bound to the hit can play out; fully below the view it raises
/// `OnOutOfBounds` and goes back at once. Each trip ends once, however it ends.
class Vertical2dShooter_Enemy : public engine::Component {
public:
    static void Describe(engine::Type<Vertical2dShooter_Enemy>& type);

    /// Hides it and gives it back after `delay` seconds; nothing once hit or gone.
    void DeactivateEnemy(float delay);
    /// Ready for a new trip: shown, touchable, not yet hit.
    void Revive();

    float _fallSpeed = 1;
    float _destroyDelay = 0.5f;
    engine::EventList<> OnBulletHit;
    engine::EventList<> OnOutOfBounds;
    bool HasTriggered = false;
    engine::Handle<GameUtils::SpriteRendererGroup> EnemySpriteRenderers;
    engine::Handle<engine::physics2d::Collider2D> EnemyCollider;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine GiveBack(float delay);
};

}  // namespace BexaBase::GameTemplates::VerticalShooter
