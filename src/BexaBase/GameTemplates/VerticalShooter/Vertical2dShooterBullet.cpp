/*
 * Ends a bullet's flight in one of three ways: a hit, leaving the top of the view, or a call to
 * DeactivateBullet. All go through StartReturn, which keeps a single return under way, and its
 * routine resets the body before giving the object back. OnEnable opens the next flight.
 */
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterBullet.h"

#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterEnemy.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Transform.h"
#include "utilities/ScreenBoundsManager.h"

namespace BexaBase::GameTemplates::VerticalShooter {

void Vertical2dShooter_Bullet::Describe(engine::Type<Vertical2dShooter_Bullet>& type) {
    type.Field("OnBulletCollision", &Vertical2dShooter_Bullet::OnBulletCollision)
        .Operation("DeactivateBullet", &Vertical2dShooter_Bullet::DeactivateBullet);
}

void Vertical2dShooter_Bullet::Awake() {
    BulletBody =
        engine::Handle<engine::physics2d::Rigidbody2D>(GetObject().GetComponent<engine::physics2d::Rigidbody2D>());
}

void Vertical2dShooter_Bullet::OnEnable() { _returning = false; }

void Vertical2dShooter_Bullet::Update() {
    // True on every frame above the view, but StartReturn turns down an equal delay, so the
    // countdown is not restarted.
    if (GetTransform().Position().y > utilities::ScreenBoundsManager::CameraOrthographicSize())
        StartReturn(DEACTIVATE_DELAY);
}

void Vertical2dShooter_Bullet::OnCollisionEnter2D(const engine::physics2d::Collision2D& collision) {
    if (!collision.collider) return;
    auto* enemy = collision.collider->GetObject().GetComponent<Vertical2dShooter_Enemy>();
    // A bullet waiting out the longer delay can still hit; one already returning from a hit
    // cannot, so it never counts for two enemies.
    if (!enemy || enemy->HasTriggered || (_returning && _returnDelay == 0)) return;
    enemy->OnBulletHit.Raise();
    OnBulletCollision.Raise();
    StartReturn(0);
}

void Vertical2dShooter_Bullet::DeactivateBullet() { StartReturn(DEACTIVATE_DELAY); }

void Vertical2dShooter_Bullet::StartReturn(float delay) {
    // One return at a time: a sooner one replaces a later one, a later one waits for the one under way.
    if (_returning && _returnDelay <= delay) return;
    // Drops the slower return, which would otherwise release the object a second time.
    StopAllRoutines();
    _returning = true;
    _returnDelay = delay;
    StartRoutine(DeactivateRoutine(delay));
}

engine::Routine Vertical2dShooter_Bullet::DeactivateRoutine(float delay) {
    co_await engine::Seconds(delay);
    GetTransform().SetPosition({0, 0, 0});
    // The body is stopped so that a reused bullet does not carry over its old speed or spin.
    if (BulletBody) {
        BulletBody->SetVelocity({0, 0});
        BulletBody->SetAngularVelocity(0);
    }
    engine::PooledObject::ReleaseOrDestroy(*this, GetObject());
}

}  // namespace BexaBase::GameTemplates::VerticalShooter
