/*
 * Watches each enemy for leaving the view or touching a bullet, and lets its kind decide what a
 * hit means. Start turns the layer names into the filter that LateUpdate uses for its overlap
 * query. A hit goes first to the bullet's OnHit and then to the enemy's virtual OnEnemyHit, where
 * the kinds differ in the events they raise and in whether they are destroyed.
 */
#include "BexaBase/GameTemplates/Shooter/EnemyLogic.h"

#include "BexaBase/GameTemplates/Shooter/BulletLogic.h"
#include "BexaBase/GameTemplates/Shooter/PowerUpManager.h"
#include "BexaBase/GameTemplates/Shooter/ShooterView.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Shooter {

namespace {
constexpr float kBobHeight = 1;
constexpr float kBobSeconds = 0.5f;
}  // namespace

void EnemyLogic::Describe(engine::Type<EnemyLogic>& type) {
    type.Field("_destroyOnOutOfBounds", &EnemyLogic::_destroyOnOutOfBounds)
        .Field("_bulletLayer", &EnemyLogic::_bulletLayer)
        .Field("_enemyCollider", &EnemyLogic::_enemyCollider)
        .Field("OnEnemyHitEvent", &EnemyLogic::OnEnemyHitEvent)
        .Field("OnEnemyKillEvent", &EnemyLogic::OnEnemyKillEvent)
        .Field("OnEnemyOutOfBoundsEvent", &EnemyLogic::OnEnemyOutOfBoundsEvent)
        .Field("Anchor", &EnemyLogic::Anchor);
}

void EnemyLogic::Start() {
    _contactFilter.layerMask = 0;
    // Each name sets one bit: layer 8 adds 1 << 8, or 256. A name with no layer is logged and
    // skipped, and if none is known the mask stays 0.
    for (const std::string& name : _bulletLayer) {
        const int layer = engine::physics2d::Physics2D::LayerFromName(name);
        if (layer >= 0)
            _contactFilter.layerMask |= 1u << unsigned(layer);
        else
            platform::Error("[EnemyLogic] \"{}\" is not a layer", name);
    }
    _contactFilter.useTriggers = false;
    LocalMovement();
    _cam = engine::Handle<engine::Camera>(engine::Camera::Main());
}

void EnemyLogic::LateUpdate() {
    if (_destroyOnOutOfBounds && _cam &&
        ViewDistanceSquared(_cam.TryGet(), GetTransform().Position()) > kOutOfViewSquared) {
        // Raised before the destruction, so listeners are called while the enemy still exists. The
        // return then keeps a departing enemy from also being hit.
        OnEnemyOutOfBoundsEvent.Raise();
        DestroyEnemy();
        return;
    }
    if (!_enemyCollider || !_enemyCollider->IsActiveAndEnabled()) return;
    const auto overlaps = engine::physics2d::Physics2D::OverlapCollider(*_enemyCollider, _contactFilter);
    if (overlaps.empty()) return;
    // Only the first overlap counts, so two bullets arriving in one frame make one hit. The enemy
    // reacts even when the collider's object carries no BulletLogic.
    if (auto* bullet = overlaps.front()->GetObject().GetComponent<BulletLogic>()) bullet->OnHit();
    OnEnemyHit();
}

void EnemyLogic::OnEnemyHit() {
    OnEnemyHitEvent.Raise();
    OnEnemyKillEvent.Raise();
}

void EnemyLogic::DestroyEnemy() { Destroy(Anchor ? Anchor->GetObject() : GetObject()); }

void EnemyLogic::Bob() {
    // The target is fixed from the height at the call: from local y = 2 it goes to 3 in half a
    // second and back in another. Being local, the motion adds to the anchor's glide instead of
    // fighting it.
    const engine::Handle<engine::Transform> self(&GetTransform());
    tween::LocalMoveY(self, GetTransform().LocalPosition().y + kBobHeight, kBobSeconds)
        .Ease(tween::InOutSine)
        .Loops(-1, tween::LoopType::Yoyo);
}

void DefaultEnemy::OnEnemyHit() {
    OnEnemyHitEvent.Raise();
    DestroyEnemy();
}

void PowerUpEnemy::Describe(engine::Type<PowerUpEnemy>& type) {
    type.Base<EnemyLogic>().Field("_powerUpIndex", &PowerUpEnemy::_powerUpIndex);
}

void PowerUpEnemy::OnEnemyHit() {
    // With no manager in the scene the enemy is still destroyed, but nothing is switched on.
    if (auto manager = PowerUpManager::Instance()) manager->ActivatePowerUp(_powerUpIndex);
    DestroyEnemy();
}

void DefaultBugShooterEnemy::Describe(engine::Type<DefaultBugShooterEnemy>& type) {
    type.Base<EnemyLogic>().Field("_hitPoints", &DefaultBugShooterEnemy::_hitPoints);
}

void DefaultBugShooterEnemy::OnEnemyHit() {
    OnEnemyHitEvent.Raise();
    // With 3 hit points the first two hits only raise the hit event; the third raises hit, then
    // kill, and destroys the enemy.
    _hitPoints -= 1;
    if (_hitPoints > 0) return;
    OnEnemyKillEvent.Raise();
    DestroyEnemy();
}

}  // namespace BexaBase::GameTemplates::Shooter
