/*
 * Runs the pause after a delivery, then sends the player on and counts the delivery.
 * ResetCharacter starts the timed routine, while Update separately switches the customer off once
 * it is far behind. The routine works on Player's pizza boxes and DestinationPlace's delivery
 * count, and the last delivery brings the finish.
 */
#include "games/runner/Charcter.h"

#include "engine/animation/Animator.h"
#include "engine/render3d/ParticleSystem3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/runner/DestinationPlace.h"
#include "games/runner/ObstacleSpawner.h"
#include "games/runner/Player.h"

namespace PizzaRunner {
namespace {
constexpr float kCheerSeconds = 1;
constexpr float kWaveSeconds = 1.5f;
constexpr float kSettleSeconds = 0.5f;
}  // namespace

void Charcter::Describe(engine::Type<Charcter>& type) {
    type.Field("PizzaHoldingPoint", &Charcter::PizzaHoldingPoint)
        .Field("CharcterAnimator", &Charcter::CharcterAnimator)
        .Operation("ResetCharacter", &Charcter::ResetCharacter);
}

void Charcter::Start() {
    if (!CharcterAnimator)
        CharcterAnimator = engine::Handle<engine::Animator>(GetObject().GetComponentInChildren<engine::Animator>());
}

void Charcter::Update() {
    // With the player at z 100, a customer goes once its z is below 40.
    if (Player::Instance && GetTransform().Position().z < Player::Instance->GetTransform().Position().z - kBehind)
        GetObject().SetActive(false);
}

void Charcter::ResetCharacter() { StartRoutine(Reset()); }

// The stars stop after 1 s, the player leaves at 2.5 s, and the box is hidden and counted at 3 s.
engine::Routine Charcter::Reset() {
    co_await engine::Seconds(kCheerSeconds);
    if (Player::Instance && Player::Instance->StarStrem) Player::Instance->StarStrem->Stop();
    co_await engine::Seconds(kWaveSeconds);
    if (Player::Instance) {
        Player::Instance->ShouldMove = true;
        Player::Instance->LeaveDestination();
    }
    co_await engine::Seconds(kSettleSeconds);
    if (CharcterAnimator) CharcterAnimator->SetBool("PizzaRecieved", false);
    if (!DestinationPlace::Instance || !Player::Instance) co_return;
    auto& destination = *DestinationPlace::Instance;
    auto& boxes = Player::Instance->PizzaBoxes;
    // The count before its increment is the delivered box's index: with three boxes, 0, 1 and 2
    // each hide one, and reaching 3 spawns the finish.
    if (destination.DeliveryCount >= 0 && destination.DeliveryCount < int(boxes.size()) &&
        boxes[size_t(destination.DeliveryCount)])
        boxes[size_t(destination.DeliveryCount)]->SetActive(false);
    ++destination.DeliveryCount;
    if (destination.DeliveryCount >= int(boxes.size()) && ObstacleSpawner::Instance)
        ObstacleSpawner::Instance->SpawnFinish();
}

}  // namespace PizzaRunner
