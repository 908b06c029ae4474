/*
 * Handles road objects from the moment they are switched on until the player has left them behind.
 * Obstacles switches its object off once passed, which leaves it ready for the pool to reuse.
 * MovableObjects holds its part still until the scooter strikes it, and OnObstacleEnable puts it
 * back. CollectableGroupObjects does the same for a whole set of children. The _isPooling flags
 * stay false until Start, so enabling or disabling before then changes nothing.
 */
#include "games/runner/Obstacles.h"

#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "games/runner/ObjectPool.h"
#include "games/runner/Player.h"
#include "games/runner/SoundManager.h"
#include "platform/Log.h"

namespace PizzaRunner {

void Obstacles::Describe(engine::Type<Obstacles>& type) {
    type.Field("obstacletype", &Obstacles::obstacletype).Field("AfterCollision", &Obstacles::AfterCollision);
}

void Obstacles::Start() {
    // A group resets its own parts, so no single part is looked up here.
    if (GetObject().GetComponent<CollectableGroupObjects>()) return;
    platform::Log("entered");
    movableObjects = engine::Handle<MovableObjects>(GetObject().GetComponentInChildren<MovableObjects>(true));
}

void Obstacles::OnEnable() {
    if (movableObjects) movableObjects->OnObstacleEnable();
}

void Obstacles::Update() {
    // With the player at z 100, an object goes once its z is below 40.
    if (Player::Instance && GetTransform().Position().z < Player::Instance->GetTransform().Position().z - kBehind)
        GetObject().SetActive(false);
}

void MovableObjects::Describe(engine::Type<MovableObjects>& type) {
    type.Field("explosionForce", &MovableObjects::explosionForce)
        .Field("explosionRadius", &MovableObjects::explosionRadius)
        .Field("upwardsModifier", &MovableObjects::upwardsModifier)
        .Operation("OnObstacleEnable", &MovableObjects::OnObstacleEnable);
}

void MovableObjects::Start() {
    rb = engine::Handle<engine::physics3d::Rigidbody>(GetObject().GetComponent<engine::physics3d::Rigidbody>());
    _isPooling = true;
}

void MovableObjects::OnObstacleEnable() {
    if (!_isPooling) return;
    engine::Transform& t = GetTransform();
    // Zero is the parent's origin, so a part has to be set up there in the template to return to
    // its place.
    t.SetLocalPosition(glm::vec3(0));
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (rb) rb->isKinematic = true;
}

void MovableObjects::OnCollisionEnter(const engine::physics3d::Collision& collision) {
    // A boosted scooter goes through without throwing parts or being held.
    if (!collision.collider || !Player::Instance || Player::Instance->Isboosted) return;
    engine::Object& other = collision.collider->GetObject();
    if (!other.GetComponentInParent<Player>()) return;
    engine::physics3d::Rigidbody* body = collision.collider->AttachedRigidbody();
    if (!body) return;
    // The scooter is made kinematic so the impact does not push it; FreePlayer lets go after the
    // next fixed step.
    body->isKinematic = true;
    if (auto sounds = SoundManager::instance()) sounds->PlaySoundEffect("BoxHit", Player::Instance->GetObject());
    if (rb && !collision.points.empty()) {
        // A kinematic body ignores forces, so it is released before the push.
        rb->isKinematic = false;
        rb->AddExplosionForce(explosionForce, collision.points.front(), explosionRadius, upwardsModifier, true);
    }
    StartRoutine(FreePlayer(engine::Handle<engine::physics3d::Rigidbody>(body)));
}

engine::Routine MovableObjects::FreePlayer(engine::Handle<engine::physics3d::Rigidbody> player) {
    co_await engine::NextFixedStep();
    // The scooter may be gone by the time the step has passed, hence the handle.
    if (player) player->isKinematic = false;
}

void CollectableGroupObjects::Describe(engine::Type<CollectableGroupObjects>&) {}

void CollectableGroupObjects::Start() {
    ChildrenObjects.clear();
    for (engine::Object* child : GetTransform().ChildObjects())
        ChildrenObjects.push_back(engine::Handle<engine::Object>(child));
    _isPooling = true;
}

void CollectableGroupObjects::OnEnable() {
    if (!_isPooling) return;
    for (auto& child : ChildrenObjects) {
        if (!child) continue;
        // The part is put back before its child is shown, so it does not appear where it last
        // fell.
        if (auto* part = child->GetComponent<MovableObjects>()) part->OnObstacleEnable();
        child->SetActive(true);
    }
}

void CollectableGroupObjects::OnDisable() {
    if (!_isPooling) return;
    for (auto& child : ChildrenObjects) {
        if (!child) continue;
        // The burst is placed before the reset below, while the child still has the position it
        // ended at.
        if (ObjectPool::instance)
            ObjectPool::instance->SpwanFromPool("BoxParticle", child->GetTransform().Position(), glm::quat(1, 0, 0, 0));
        if (auto* part = child->GetComponent<MovableObjects>()) part->OnObstacleEnable();
        child->SetActive(false);
    }
}

}  // namespace PizzaRunner
