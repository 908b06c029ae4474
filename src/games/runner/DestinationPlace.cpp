/*
 * Places a pooled customer on one side of the destination whenever it is enabled, and switches the
 * destination off once the player is far past it. The side comes from TileSpawner's SavedTag and
 * is kept in _characterTag. Charcter's routine advances DeliveryCount through the static instance.
 */
#include "games/runner/DestinationPlace.h"

#include "engine/animation/Animator.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "games/runner/ObjectPool.h"
#include "games/runner/ObstacleSpawner.h"
#include "games/runner/Obstacles.h"
#include "games/runner/Player.h"

namespace PizzaRunner {

void DestinationPlace::Describe(engine::Type<DestinationPlace>& type) {
    type.Field("character", &DestinationPlace::character)
        .Field("LeftPoint", &DestinationPlace::LeftPoint)
        .Field("RightPoint", &DestinationPlace::RightPoint);
}

void DestinationPlace::Awake() {
    Instance = engine::Handle<DestinationPlace>(this);
    animator = engine::Handle<engine::Animator>(GetObject().GetComponentInChildren<engine::Animator>(true));
}

void DestinationPlace::OnEnable() {
    if (!TileSpawner::Instance || !TileSpawner::Instance->CanSpawn) return;
    const int boxes = Player::Instance ? int(Player::Instance->PizzaBoxes.size()) : 0;
    // With three boxes, a count of 2 means only the last delivery remains, so obstacles stop here.
    if (DeliveryCount >= boxes - 1 && ObstacleSpawner::Instance) ObstacleSpawner::Instance->CanSpawnObstacles(false);
    _characterTag = TileSpawner::Instance->SavedTag;
    if (character.empty() || !ObjectPool::instance) return;
    const std::string& tag = engine::Random::Instance().Element(character);
    const engine::Handle<engine::Transform> side = _characterTag == Tags::Left ? LeftPoint : RightPoint;
    if (!side) return;
    engine::Object* customer = ObjectPool::instance->SpwanFromPool(tag, side->LocalPosition(), glm::quat(1, 0, 0, 0));
    if (!customer) return;
    engine::Transform& t = customer->GetTransform();
    // The parent is set before the local pose is zeroed, so the customer stands exactly on the
    // side point whatever pose the pool gave it.
    t.SetParent(side.TryGet());
    t.SetLocalPosition(glm::vec3(0));
    t.SetLocalRotation(glm::quat(1, 0, 0, 0));
    tempObject = engine::Handle<engine::Object>(customer);
}

void DestinationPlace::Update() {
    if (Player::Instance && GetTransform().Position().z < Player::Instance->GetTransform().Position().z - kBehind)
        GetObject().SetActive(false);
}

void DestinationPlace::OnTriggerEnter(engine::physics3d::Collider& other) {
    // Only the touched collider's own object goes off, even when the Obstacles component sits on a
    // parent.
    if (other.GetObject().GetComponentInParent<Obstacles>()) other.GetObject().SetActive(false);
}

}  // namespace PizzaRunner
