#pragma once
// What stands on the road: obstacles, boosts, skid patches and collectables, and their loose parts that tumble away
// when the scooter drives into them.

#include <vector>

#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace PizzaRunner {

enum class ObstacleProperty { None = 0, Movable = 1, Rigid = 2, PowerUp = 3, PowerDown = 4, Collectables = 5 };

class MovableObjects;

/// Marks a road object's kind; the player raises `AfterCollision` when it drives into it.
class Obstacles : public engine::Component {
public:
    static void Describe(engine::Type<Obstacles>& type);

    ObstacleProperty obstacletype = ObstacleProperty::None;
    engine::EventList<> AfterCollision;
    engine::Handle<MovableObjects> movableObjects;

    static constexpr float kBehind = 60;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

/// A loose part with a body of its own: still until the scooter hits it, then thrown up and away.
class MovableObjects : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<MovableObjects>& type);

    /// Back in place, still.
    void OnObstacleEnable();
    void OnCollisionEnter(const engine::physics3d::Collision& collision) override;

    float explosionForce = 20;
    float explosionRadius = 5;
    float upwardsModifier = 2;
    engine::Handle<engine::physics3d::Rigidbody> rb;
    bool _isPooling = false;

protected:
    void Start() override;

private:
    engine::Routine FreePlayer(engine::Handle<engine::physics3d::Rigidbody> player);
};

/// A group of loose parts (a row of collectables): put back together when it comes back on the road.
class CollectableGroupObjects : public engine::Component {
public:
    static void Describe(engine::Type<CollectableGroupObjects>& type);

    std::vector<engine::Handle<engine::Object>> ChildrenObjects;
    bool _isPooling = false;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace PizzaRunner

GILVO_ENUM_NAMES(PizzaRunner::ObstacleProperty, "None", "Movable", "Rigid", "PowerUp", "PowerDown", "Collectables")
