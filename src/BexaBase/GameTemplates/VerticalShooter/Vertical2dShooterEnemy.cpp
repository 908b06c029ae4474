/*
 * Runs one enemy trip from fall to return. HasTriggered marks the trip as over: it stops the fall,
 * makes bullets pass and turns down a second deactivation. Both endings meet in DeactivateEnemy,
 * which hides the enemy and starts the delayed return. Nothing in this class clears the flag by
 * itself, so Revive has to be called before a pooled enemy is used again.
 */
#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterEnemy.h"

#include "BexaBase/GameTemplates/VerticalShooter/Vertical2dShooterManager.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Transform.h"
#include "utilities/ScreenBoundsManager.h"

namespace BexaBase::GameTemplates::VerticalShooter {

void Vertical2dShooter_Enemy::Describe(engine::Type<Vertical2dShooter_Enemy>& type) {
    type.Field("_fallSpeed", &Vertical2dShooter_Enemy::_fallSpeed)
        .Field("_destroyDelay", &Vertical2dShooter_Enemy::_destroyDelay)
        .Field("OnBulletHit", &Vertical2dShooter_Enemy::OnBulletHit)
        .Field("OnOutOfBounds", &Vertical2dShooter_Enemy::OnOutOfBounds)
        .Operation("DeactivateEnemy", &Vertical2dShooter_Enemy::DeactivateEnemy);
}

void Vertical2dShooter_Enemy::Awake() {
    engine::Object& o = GetObject();
    EnemyCollider = engine::Handle<engine::physics2d::Collider2D>(o.GetComponent<engine::physics2d::Collider2D>());
    auto* group = o.GetComponent<GameUtils::SpriteRendererGroup>();
    // A group already on the object keeps its own list of sprites; only one added here is filled
    // from the children.
    if (!group) {
        group = &o.AddComponent<GameUtils::SpriteRendererGroup>();
        group->PopulateSpriteRenderersWithChildren();
    }
    EnemySpriteRenderers = engine::Handle<GameUtils::SpriteRendererGroup>(group);
}

void Vertical2dShooter_Enemy::Start() {
    // Raising OnBulletHit is therefore enough to end the trip; _destroyDelay is read at the moment
    // of the hit.
    OnBulletHit.AddListener([this] { DeactivateEnemy(_destroyDelay); });
}

void Vertical2dShooter_Enemy::Update() {
    if (HasTriggered) return;
    engine::Transform& t = GetTransform();
    const float halfHeight = EnemyCollider ? EnemyCollider->Bounds().extents.y : 0.f;
    // With a view half height of 5 and a collider half height of 0.5 the enemy is out below -5.5,
    // when its top edge has left the view.
    if (t.Position().y < -utilities::ScreenBoundsManager::CameraOrthographicSize() - halfHeight) {
        // Raised before HasTriggered is set, so listeners still see the enemy in play.
        OnOutOfBounds.Raise();
        DeactivateEnemy(0);
        return;
    }
    t.SetPosition(t.Position() - glm::vec3(0, _fallSpeed * Time().deltaTime, 0));
}

void Vertical2dShooter_Enemy::DeactivateEnemy(float delay) {
    if (HasTriggered) return;
    // Set before the wait, so further calls during the delay cannot start a second return.
    HasTriggered = true;
    if (EnemyCollider) EnemyCollider->SetEnabled(false);
    if (EnemySpriteRenderers) EnemySpriteRenderers->SetEnabled(false);
    StartRoutine(GiveBack(delay));
}

void Vertical2dShooter_Enemy::Revive() {
    HasTriggered = false;
    if (EnemyCollider) EnemyCollider->SetEnabled(true);
    if (EnemySpriteRenderers) EnemySpriteRenderers->SetEnabled(true);
}

engine::Routine Vertical2dShooter_Enemy::GiveBack(float delay) {
    co_await engine::Seconds(delay);
    engine::PooledObject::ReleaseOrDestroy(*this, GetObject());
    // Local position: the start height is counted from the parent.
    GetTransform().SetLocalPosition({0, Vertical2dShooter_Manager::kEnemyStartY, 0});
}

}  // namespace BexaBase::GameTemplates::VerticalShooter
