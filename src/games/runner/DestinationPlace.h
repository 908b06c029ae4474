#pragma once
// A destination on the road: a house front where a customer waits on one side, and the zone that steers the scooter
// to that side.

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/runner/TileSpawner.h"

namespace PizzaRunner {

/// Puts a customer on its side when it comes on the road; carries the run's delivery count.
class DestinationPlace : public engine::Component, public engine::physics3d::ContactHandler {
public:
    static void Describe(engine::Type<DestinationPlace>& type);

    inline static engine::Handle<DestinationPlace> Instance;

    engine::Animator* DestinationAnimator() const { return animator.TryGet(); }
    Tags CharacterTag() const { return _characterTag; }

    void OnTriggerEnter(engine::physics3d::Collider& other) override;

    std::vector<std::string> character;
    engine::Handle<engine::Transform> LeftPoint;
    engine::Handle<engine::Transform> RightPoint;
    engine::Handle<engine::Animator> animator;
    Tags _characterTag = Tags::Left;
    int DeliveryCount = 0;
    engine::Handle<engine::Object> tempObject;

    static constexpr float kBehind = 80;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace PizzaRunner
