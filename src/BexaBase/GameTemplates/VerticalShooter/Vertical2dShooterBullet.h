#pragma once
// A pooled bullet: flies on the push it was given and goes back to its pool on a hit or a while after leaving the top.

#include "engine/data/Type.h"
#include "engine/physics2d/ContactHandler2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameTemplates::VerticalShooter {

/// A bullet needs a solid collider, not a trigger, and a body without gravity: hits are collisions. Hitting an
/// enemy still in play raises the enemy's `OnBulletHit` and then `OnBulletCollision`, and the bullet goes back at
/// once; an enemy already hit and fading is flown through. Above the view it flies on for `DEACTIVATE_DELAY` first.
class Vertical2dShooter_Bullet : public engine::Component, public engine::physics2d::ContactHandler2D {
public:
    static void Describe(engine::Type<Vertical2dShooter_Bullet>& type);

    static constexpr float DEACTIVATE_DELAY = 1;

    /// Back to the pool after `DEACTIVATE_DELAY`.
    void DeactivateBullet();
    bool IsReturning() const { return _returning; }

    engine::Handle<engine::physics2d::Rigidbody2D> BulletBody;
    engine::EventList<> OnBulletCollision;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::physics2d::Collision2D& collision) override;

private:
    void StartReturn(float delay);
    engine::Routine DeactivateRoutine(float delay);

    bool _returning = false;
    float _returnDelay = 0;
};

}  // namespace BexaBase::GameTemplates::VerticalShooter
