#pragma once
// The rider on the scooter: forward motion, the three lanes, speed changes, and what happens on each trigger it
// drives into.

#include <glm/glm.hpp>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace engine::render3d {
class ParticleSystem3D;
}

namespace PizzaRunner {

/// Drives forward by itself; changes lanes when told; reacts to obstacles, customers, destinations and the finish.
class Player : public engine::Component, public engine::physics3d::ContactHandler {
public:
    enum class Laneshift { Left = -1, Middle = 0, Right = 1 };

    static void Describe(engine::Type<Player>& type);

    /// The first live player of the scene.
    inline static engine::Handle<Player> Instance;

    void LeftMovement();
    void RightMovement();
    /// Lane changes until the player is on the side where the current destination's customer waits.
    void MoveToDestinationLane();
    void StartAnimaton();
    void ResetSpeed(engine::Handle<engine::render3d::ParticleSystem3D> particle);
    void ResetJumpCamera();
    /// Back to the start of a run: at the origin, in the right-hand lane, with the opening tween played again.
    void RestartPlayerSetting();

    /// The run's opening: the camera follows, the scooter goes, the score bar shows and touch comes on.
    void StartRunRoutine();
    /// A boost's or a skid's change of speed, easing back to the start speed.
    void StartSpeedRoutine(engine::Handle<engine::render3d::ParticleSystem3D> particle);
    void StartJumpRoutine();

    /// Switches the touch-input object. Touch stays off from a destination zone until its hand-over ends, whatever
    /// else asks for it, so a child cannot steer away from the customer.
    void SetTouch(bool on);
    /// The hand-over is over: touch may come on again.
    void LeaveDestination();
    bool InDestination() const { return inDestination_; }

    void OnTriggerEnter(engine::physics3d::Collider& other) override;

    int _currentLane = int(Laneshift::Right);
    float currentPlayerPos = 0;
    glm::vec3 newPosition{0};
    float _startSpeed = 0;
    int prevLane = 0;
    engine::EventList<> LeftTurn;
    engine::EventList<> RightTurn;
    float speed = 10;
    float turningSpeed = 20;
    float ShiftDistance = 0;
    bool ShouldMove = false;
    engine::Handle<engine::Animator> ScooterAnimator;
    engine::Handle<engine::Animator> CharacterAnimator;
    std::vector<engine::Handle<engine::Object>> PizzaBoxes;
    bool Isboosted = false;
    engine::Handle<engine::render3d::ParticleSystem3D> HeadRing;
    engine::Handle<engine::render3d::ParticleSystem3D> Booster;
    engine::Handle<engine::render3d::ParticleSystem3D> StarStrem;

    /// Directions shorter than this count as none.
    static constexpr float kTinyDirection = 0.00001f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeLane(int step);
    void HitObstacle(engine::physics3d::Collider& other);
    void HandOver(engine::Object& customer);
    engine::Routine LaneMove();
    engine::Routine RunStart();
    engine::Routine SpeedChange(engine::Handle<engine::render3d::ParticleSystem3D> particle);
    engine::Routine JumpEnd();

    engine::RoutineHandle laneMove_;
    bool started_ = false;
    bool inDestination_ = false;
};

}  // namespace PizzaRunner
