#pragma once
// The shooter's enemies: each rides on an anchor that its spawner glides, and reacts in its own way to a bullet.

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {
class Camera;
}

namespace BexaBase::GameTemplates::Shooter {

/// Late every frame: beyond the view's corners it says so and goes, anchor and all (when `_destroyOnOutOfBounds`);
/// overlapping a solid collider on one of `_bulletLayer`'s layers, it hits that bullet and then reacts. The base
/// raises its hit and kill events and stays.
class EnemyLogic : public engine::Component {
public:
    static void Describe(engine::Type<EnemyLogic>& type);

    /// Its own motion on its anchor; none in the base.
    virtual void LocalMovement() {}
    virtual void OnEnemyHit();
    /// Destroys the anchor's object, or its own when it rides on none.
    void DestroyEnemy();

    bool _destroyOnOutOfBounds = true;
    /// Layer names ("Layer_8"); the bullets' colliders are on one of them.
    std::vector<std::string> _bulletLayer;
    engine::Handle<engine::physics2d::Collider2D> _enemyCollider;
    engine::EventList<> OnEnemyHitEvent;
    engine::EventList<> OnEnemyKillEvent;
    engine::EventList<> OnEnemyOutOfBoundsEvent;
    engine::Handle<engine::Transform> Anchor;

protected:
    void Start() override;
    void LateUpdate() override;
    /// Bobs its object from its local height one unit up and back, for ever.
    void Bob();

private:
    engine::physics2d::ContactFilter2D _contactFilter;
    engine::Handle<engine::Camera> _cam;
};

/// Bobs as it glides; a hit says so and takes it away, with no kill.
class DefaultEnemy : public EnemyLogic {
public:
    static void Describe(engine::Type<DefaultEnemy>& type) { type.Base<EnemyLogic>(); }
    void LocalMovement() override { Bob(); }
    void OnEnemyHit() override;
};

/// A hit turns on one of the scene's power-ups and takes it away, saying nothing.
class PowerUpEnemy : public EnemyLogic {
public:
    static void Describe(engine::Type<PowerUpEnemy>& type);
    void OnEnemyHit() override;

    int _powerUpIndex = 0;
};

/// Bobs as it glides; every hit says so and takes a hit point, and the last one kills it.
class DefaultBugShooterEnemy : public EnemyLogic {
public:
    static void Describe(engine::Type<DefaultBugShooterEnemy>& type);
    void LocalMovement() override { Bob(); }
    void OnEnemyHit() override;

    int _hitPoints = 1;
};

}  // namespace BexaBase::GameTemplates::Shooter
