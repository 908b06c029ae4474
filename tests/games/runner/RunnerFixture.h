#pragma once
// A world with the runner's types and a player built in code: a scooter object on the road, a touch-input object the
// player's routines switch, and the camera presets.

#include "../../engine/EngineFixture.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/Families.h"
#include "games/runner/CameraSetting.h"
#include "games/runner/Player.h"

namespace runnertest {

class RunnerFixture : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::runner::Register();
        touch_ = &world_->CreateObject("Touch Input");
        auto& cameras = world_->CreateObject("Camera Setting").AddComponent<PizzaRunner::CameraSetting>();
        cameras.TouchMovement = engine::Handle<engine::Object>(touch_);
        engine::Object& scooter = world_->CreateObject("Player");
        player_ = &scooter.AddComponent<PizzaRunner::Player>();
        player_->ShiftDistance = kLane;
        player_->speed = kSpeed;
        player_->turningSpeed = kTurning;
        scooter.AddComponent<engine::physics3d::BoxCollider>();
        Frames(1);
    }

    /// A trigger at a place, with its collider on the object itself.
    engine::physics3d::BoxCollider& Trigger(const std::string& name, glm::vec3 at) {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<engine::physics3d::BoxCollider>();
        box.isTrigger = true;
        return box;
    }
    void PlaceInLane(int lane) {
        player_->_currentLane = lane;
        player_->GetTransform().SetPosition({float(lane) * kLane, 0, 0});
    }
    float X() const { return player_->GetTransform().Position().x; }

    static constexpr float kLane = 10;
    static constexpr float kSpeed = 80;
    static constexpr float kTurning = 45;

    engine::Object* touch_ = nullptr;
    PizzaRunner::Player* player_ = nullptr;
};

}  // namespace runnertest
