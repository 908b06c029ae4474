/*
 * Drives the scooter forward, shifts it between lanes and answers what it runs into. Update moves
 * it along its forward direction while ShouldMove is set, and LaneMove changes only x beside it.
 * Timed effects run as routines that give back speed, camera and touch when they end.
 * OnTriggerEnter sends each contact to obstacles, customers, destinations or the finish line.
 * Touch goes through SetTouch, which keeps it off from arrival at a destination until
 * LeaveDestination or a restart.
 */
#include "games/runner/Player.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/physics3d/Collider.h"
#include "engine/render3d/ParticleSystem3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "games/runner/CameraSetting.h"
#include "games/runner/Charcter.h"
#include "games/runner/Controls.h"
#include "games/runner/DestinationPlace.h"
#include "games/runner/GameEnd.h"
#include "games/runner/Obstacles.h"
#include "games/runner/SoundManager.h"
#include "games/runner/UIManager.h"
#include "platform/Log.h"

namespace PizzaRunner {
namespace {

constexpr float kRunStartWait = 1;
// Waited twice in SpeedChange, so a changed speed holds for four seconds before the easing starts.
constexpr float kSpeedHold = 2;
constexpr float kSpeedEase = 2;
constexpr float kJumpSeconds = 0.8f;
constexpr float kBoxJumpPower = 0.1f;
constexpr float kBoxJumpSeconds = 1;

engine::Object* TouchObject() {
    if (!CameraSetting::Instance) return nullptr;
    return CameraSetting::Instance->TouchMovement.TryGet();
}

void Camera(const char* preset) {
    if (CameraSetting::Instance) CameraSetting::Instance->SetPriority(preset);
}

}  // namespace

void Player::Describe(engine::Type<Player>& type) {
    type.Field("_currentLane", &Player::_currentLane)
        .Field("speed", &Player::speed)
        .Field("turningSpeed", &Player::turningSpeed)
        .Field("ShiftDistance", &Player::ShiftDistance)
        .Field("ShouldMove", &Player::ShouldMove)
        .Field("ScooterAnimator", &Player::ScooterAnimator)
        .Field("CharacterAnimator", &Player::CharacterAnimator)
        .Field("PizzaBoxes", &Player::PizzaBoxes)
        .Field("Isboosted", &Player::Isboosted)
        .Field("HeadRing", &Player::HeadRing)
        .Field("Booster", &Player::Booster)
        .Field("StarStrem", &Player::StarStrem)
        .Field("LeftTurn", &Player::LeftTurn)
        .Field("RightTurn", &Player::RightTurn)
        .Operation("LeftMovement", &Player::LeftMovement)
        .Operation("RightMovement", &Player::RightMovement)
        .Operation("MoveToDestinationLane", &Player::MoveToDestinationLane)
        .Operation("StartAnimaton", &Player::StartAnimaton)
        .Operation("ResetJumpCamera", &Player::ResetJumpCamera)
        .Operation("RestartPlayerSetting", &Player::RestartPlayerSetting);
}

void Player::Start() {
    if (!Instance) Instance = engine::Handle<Player>(this);
    // This is the speed that skids and boosts return to, so it is taken before either can change
    // it.
    _startSpeed = speed;
    started_ = true;
}

void Player::OnDestroy() {
    // Another player may hold the slot, so it is cleared only while it points here.
    if (Instance.TryGet() == this) Instance.Reset();
}

void Player::Update() {
    if (!ShouldMove) return;
    engine::Transform& t = GetTransform();
    t.SetPosition(t.Position() + t.Forward() * speed * float(Time().deltaTime));
}

// Lanes --------------------------------------------------------------------------------------------------------------

void Player::LeftMovement() {
    // At the outermost lane the call does nothing: no event and no new move.
    if (_currentLane == int(Laneshift::Left)) return;
    ChangeLane(-1);
    LeftTurn.Raise();
    laneMove_ = StartRoutine(LaneMove());
}

void Player::RightMovement() {
    if (_currentLane == int(Laneshift::Right)) return;
    ChangeLane(1);
    RightTurn.Raise();
    laneMove_ = StartRoutine(LaneMove());
}

void Player::ChangeLane(int step) {
    prevLane = _currentLane;
    _currentLane += step;
    currentPlayerPos = ShiftDistance;
    const glm::vec3 at = GetTransform().Position();
    // The target comes from the lane number, not from the current x, so a move broken off halfway
    // still ends exactly on a lane. With a ShiftDistance of 10, lane -1 lies at x -10 and lane 0
    // at 0.
    newPosition = {float(_currentLane) * ShiftDistance, at.y, at.z};
    // The old move has to end before the caller starts the next, or two routines would pull at x
    // together.
    StopRoutine(laneMove_);
}

engine::Routine Player::LaneMove() {
    while (true) {
        engine::Transform& t = GetTransform();
        const glm::vec3 at = t.Position();
        // Exact comparison works because the last step below sets x to the target itself.
        if (at.x == newPosition.x) co_return;
        const float step = turningSpeed * float(Time().deltaTime);
        const float gap = newPosition.x - at.x;
        // With a gap of 0.5 and a step of 0.3, x moves by 0.3 and then lands on the target,
        // without swinging past it. Height and distance are read afresh each frame, so the forward
        // drive is kept.
        t.SetPosition({std::abs(gap) <= step ? newPosition.x : at.x + std::copysign(step, gap), at.y, at.z});
        co_await engine::NextFrame();
    }
}

void Player::MoveToDestinationLane() {
    if (!DestinationPlace::Instance) return;
    // A tag other than Left leads to the right lane. Each call shifts the lane number by one at
    // once, so the loops end within this frame; the turn event is raised once per lane, and only
    // the last LaneMove survives.
    if (DestinationPlace::Instance->CharacterTag() != Tags::Left) {
        while (_currentLane != int(Laneshift::Right)) RightMovement();
    } else {
        while (_currentLane != int(Laneshift::Left)) LeftMovement();
    }
}

// Touch --------------------------------------------------------------------------------------------------------------

void Player::SetTouch(bool on) {
    engine::Object* touch = TouchObject();
    if (!touch) return;
    // Switching off works at any time, but switching on is refused while the scooter is at a
    // destination.
    touch->SetActive(on && !inDestination_);
}

void Player::LeaveDestination() {
    // The flag has to be cleared first, or SetTouch would refuse.
    inDestination_ = false;
    SetTouch(true);
}

// Routines -----------------------------------------------------------------------------------------------------------

void Player::StartAnimaton() { StartRunRoutine(); }
void Player::ResetSpeed(engine::Handle<engine::render3d::ParticleSystem3D> particle) {
    StartSpeedRoutine(std::move(particle));
}
void Player::ResetJumpCamera() { StartJumpRoutine(); }
void Player::StartRunRoutine() { StartRoutine(RunStart()); }
void Player::StartSpeedRoutine(engine::Handle<engine::render3d::ParticleSystem3D> particle) {
    StartRoutine(SpeedChange(std::move(particle)));
}
void Player::StartJumpRoutine() { StartRoutine(JumpEnd()); }

// The scooter drives off after one second, and the slider and touch follow after two. If the hand
// tutorial has not been played, the scooter is halted again while it shows.
engine::Routine Player::RunStart() {
    co_await engine::Seconds(kRunStartWait);
    Camera("Follow");
    ShouldMove = true;
    co_await engine::Seconds(kRunStartWait);
    if (UIManager::Instance) UIManager::Instance->TriggerPopUpEffect(UIManager::Instance->SliderImage, true, false);
    SetTouch(true);
    if (!HandTutorial::IsHandTutorialPlayed && HandTutorial::Instance) {
        ShouldMove = false;
        HandTutorial::Instance->GetObject().SetActive(true);
    }
}

engine::Routine Player::SpeedChange(engine::Handle<engine::render3d::ParticleSystem3D> particle) {
    if (particle) particle->Play();
    co_await engine::Seconds(kSpeedHold);
    // After a skid touch is off, so it comes back here and the effect stops. A boost leaves touch
    // on, so its effect plays on until the easing is over.
    if (engine::Object* touch = TouchObject(); touch && !touch->ActiveSelf()) {
        SetTouch(true);
        if (particle) particle->Stop();
    }
    co_await engine::Seconds(kSpeedHold);
    // Read only after both waits, so changes made meanwhile are part of what is eased away.
    const float from = speed;
    float t = 0;
    while (t < kSpeedEase) {
        // A straight line back to the start speed: from 70 to 100, one second in gives 85.
        speed = from + std::clamp(t / kSpeedEase, 0.0f, 1.0f) * (_startSpeed - from);
        co_await engine::NextFrame();
        t += float(Time().deltaTime);
    }
    // The loop ends before the full fraction is applied, so the exact value is set here.
    speed = _startSpeed;
    if (particle) particle->Stop();
    Isboosted = false;
}

engine::Routine Player::JumpEnd() {
    co_await engine::Seconds(kJumpSeconds);
    Camera("Follow");
    SetTouch(true);
}

void Player::RestartPlayerSetting() {
    GetTransform().SetPosition(glm::vec3(0));
    // A lane move left over from the last run would drag the scooter off its start.
    StopRoutine(laneMove_);
    while (_currentLane != int(Laneshift::Right)) RightMovement();
    // LeaveDestination is not used, as it would turn touch on at once; RunStart does that once the
    // scooter is moving.
    inDestination_ = false;
    if (CharacterAnimator) CharacterAnimator->SetBool("GameEnd", false);
    if (ScooterAnimator) ScooterAnimator->SetBool("GameEnd", false);
    Camera("Start");
    if (auto* opening = GetObject().GetComponent<engine::TweenAnimation>()) opening->Play();
}

// Triggers -----------------------------------------------------------------------------------------------------------

void Player::OnTriggerEnter(engine::physics3d::Collider& other) {
    // The handlers below can raise events that destroy the other object, so it is held by handle
    // and tested again before each further step.
    engine::Handle<engine::Object> otherObject(&other.GetObject());
    // Only obstacles are skipped during a boost; customers, destinations and the finish line still
    // count.
    if (!Isboosted) HitObstacle(other);
    if (!otherObject) return;
    if (auto* customer = otherObject->GetComponentInParent<Charcter>()) HandOver(customer->GetObject());
    if (!otherObject) return;
    if (otherObject->GetComponent<DestinationPlace>()) {
        MoveToDestinationLane();
        // Touch stays off until the hand-over ends, whatever routine would switch it on before.
        SetTouch(false);
        // Timed routines such as JumpEnd may still call SetTouch(true), and this flag makes them
        // fail.
        inDestination_ = true;
        if (Isboosted) {
            Isboosted = false;
            // The boost ends on arrival. Its SpeedChange may still be running, but it then eases
            // from the start speed to the same value.
            speed = _startSpeed;
            if (Booster) Booster->Stop();
        }
    }
    if (!otherObject) return;
    if (otherObject->GetComponent<GameEnd>()) {
        if (auto* end = otherObject->GetComponentInParent<GameEnd>()) end->AfterCollision.Raise();
    }
}

void Player::HitObstacle(engine::physics3d::Collider& other) {
    const engine::Transform& self = GetTransform();
    const engine::Transform& them = other.GetTransform();
    // Turns the offset into the scooter's own axes, so z is ahead and x is to the right whichever
    // way it faces. An offset of (1, 0, 3) without rotation counts as front, (3, 0, 1) as right.
    glm::vec3 d = glm::conjugate(self.Rotation()) * (them.Position() - self.Position());
    // Normalizing a near-zero offset would give invalid numbers. It becomes zero instead, which
    // falls through to the last branch, the left side.
    d = glm::length(d) > kTinyDirection ? glm::normalize(d) : glm::vec3(0);
    Obstacles* obstacle = other.GetObject().GetComponentInParent<Obstacles>();
    // These kinds shift the scooter's lane; from the side they do so without raising
    // AfterCollision, so their reaction needs a hit from the front.
    const bool pushing = obstacle && (obstacle->obstacletype == ObstacleProperty::Rigid ||
                                      obstacle->obstacletype == ObstacleProperty::PowerUp);
    engine::Handle<Obstacles> hit(obstacle);
    if (std::abs(d.z) > std::abs(d.x) && d.z > 0) {
        platform::Log("Hit from the front");
        if (!hit) return;
        if (pushing) {
            const float x = hit->GetTransform().Position().x;
            // The lane is shifted one step towards the side the obstacle stands on. With the
            // obstacle at x -10, a scooter in the middle goes left, and one already in the left
            // lane stays.
            if (x < 0 && _currentLane != int(Laneshift::Left))
                LeftMovement();
            else if (x > 0 && _currentLane != int(Laneshift::Right))
                RightMovement();
            else if (x == 0) {
                if (_currentLane == int(Laneshift::Left))
                    RightMovement();
                else if (_currentLane == int(Laneshift::Right))
                    LeftMovement();
            }
        }
        // A lane change raises a turn event whose listeners may have removed the obstacle, hence
        // the second test.
        if (hit) hit->AfterCollision.Raise();
    } else if (std::abs(d.z) > std::abs(d.x)) {
        platform::Log("Hit from the back");
    } else if (d.x > 0) {
        platform::Log("Hit from the right");
        if (!hit) return;
        // The scooter is pushed away from the side that was hit; in the outermost lane there is no
        // room and nothing happens.
        if (pushing)
            LeftMovement();
        else
            hit->AfterCollision.Raise();
    } else {
        platform::Log("Hit from the left");
        if (!hit) return;
        if (pushing)
            RightMovement();
        else
            hit->AfterCollision.Raise();
    }
}

void Player::HandOver(engine::Object& customerObject) {
    auto* customer = customerObject.GetComponent<Charcter>();
    if (!customer || !DestinationPlace::Instance) return;
    // Picks the box: a count of 2 hands over the third entry of PizzaBoxes. The count is only read
    // here.
    const int k = DestinationPlace::Instance->DeliveryCount;
    // A customer beyond the boxes carried gets nothing and the scooter drives on.
    if (k < 0 || k >= int(PizzaBoxes.size()) || !PizzaBoxes[size_t(k)]) {
        platform::Warning("A customer was reached with no box left to hand over");
        return;
    }
    // Stops only once a box is certain, so a customer without one does not hold up the run.
    ShouldMove = false;
    engine::Object& box = *PizzaBoxes[size_t(k)];
    if (customer->PizzaHoldingPoint) {
        // The parent is changed before the jump, because the jump's target of zero is measured
        // from the holding point. Without such a point the box stays where it is and the rest of
        // the delivery goes on.
        box.GetTransform().SetParent(customer->PizzaHoldingPoint.TryGet());
        tween::LocalJump(engine::Handle<engine::Transform>(&box.GetTransform()), glm::vec3(0), kBoxJumpPower, 1,
                         kBoxJumpSeconds);
    }
    if (StarStrem) StarStrem->Play();
    if (customer->CharcterAnimator) customer->CharcterAnimator->SetBool("PizzaRecieved", true);
    if (engine::Animator* house = DestinationPlace::Instance->DestinationAnimator())
        house->SetBool("PizzaDelivered", true);
    if (UIManager::Instance) UIManager::Instance->ScoreUpdate();
    if (auto sounds = SoundManager::instance()) sounds->PlaySoundEffect("Delivered", GetObject());
    customer->ResetCharacter();
}

}  // namespace PizzaRunner
