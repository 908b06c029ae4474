/*
 * Changes the player's speed, touch, animators and camera when something on the road is hit.
 * Content reaches these methods by the names given in Describe. Effects that must end later are
 * handed on: skids and boosts to the player's speed routine, jumps to its jump routine, and the
 * hit stop to HitStop on this component. The helpers at the top tolerate a missing player, pool or
 * sound manager by doing nothing.
 */
#include "games/runner/OnActionEvents.h"

#include "engine/animation/Animator.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "games/runner/CameraSetting.h"
#include "games/runner/ObjectPool.h"
#include "games/runner/Player.h"
#include "games/runner/SoundManager.h"
#include "platform/Log.h"

namespace PizzaRunner {
namespace {

void Sound(const std::string& name) {
    if (auto sounds = SoundManager::instance(); sounds && Player::Instance)
        sounds->PlaySoundEffect(name, Player::Instance->GetObject());
}

void Pooled(const std::string& tag, glm::vec3 at) {
    if (ObjectPool::instance) ObjectPool::instance->SpwanFromPool(tag, at, glm::quat(1, 0, 0, 0));
}

void Trigger(Player& player, const std::string& name) {
    if (player.ScooterAnimator) player.ScooterAnimator->SetTrigger(name);
    if (player.CharacterAnimator) player.CharacterAnimator->SetTrigger(name);
}

}  // namespace

void OnActionEvents::Describe(engine::Type<OnActionEvents>& type) {
    type.Field("moveDistance", &OnActionEvents::moveDistance)
        .Field("moveDuration", &OnActionEvents::moveDuration)
        .Field("shakeDuration", &OnActionEvents::shakeDuration)
        .Field("shakeStrength", &OnActionEvents::shakeStrength)
        .Field("shakeVibrato", &OnActionEvents::shakeVibrato)
        .Field("blinkDuration", &OnActionEvents::blinkDuration)
        .Field("blinkCount", &OnActionEvents::blinkCount)
        .Operation("StopForsecond", &OnActionEvents::StopForsecond)
        .Operation("StartBlinking", &OnActionEvents::StartBlinking)
        .Operation("StopBlinking", &OnActionEvents::StopBlinking)
        .Operation("SlowDownSpeed", &OnActionEvents::SlowDownSpeed)
        .Operation("SpeedUp", &OnActionEvents::SpeedUp)
        .Operation("Jump", &OnActionEvents::Jump)
        .Operation("StopScooter", &OnActionEvents::StopScooter)
        .Operation("GameEnd", &OnActionEvents::GameEnd)
        .Operation("HitByScooter", &OnActionEvents::HitByScooter)
        .Operation("PlayerHitAnimation", &OnActionEvents::PlayerHitAnimation)
        .Operation("StarParticle", &OnActionEvents::StarParticle)
        .Operation("PlaySound", &OnActionEvents::PlaySound)
        .Operation("Addforce", &OnActionEvents::Addforce);
}

void OnActionEvents::ShowScooter(bool shown) {
    // Hides the object that carries the scooter's animator.
    if (Player::Instance && Player::Instance->ScooterAnimator)
        Player::Instance->ScooterAnimator->GetObject().SetActive(shown);
}

void OnActionEvents::StopForsecond() {
    Sound("Hit");
    StartBlinking();
    if (Player::Instance) Player::Instance->ShouldMove = false;
    // HitStop undoes both the blinking and the stop, and switches this object off at the end.
    StartRoutine(HitStop());
}

void OnActionEvents::StartBlinking() {
    engine::Handle<OnActionEvents> self(this);
    // One loop is hidden for half the duration and shown for the other half. The defaults give
    // five loops of 0.15 + 0.15 seconds, 1.5 seconds in all, which ends within the two seconds of
    // the hit stop.
    const float half = blinkDuration / 2;
    tween::Sequence& blink = tween::NewSequence(this);
    blink
        .AppendCallback([self] {
            if (self) self->ShowScooter(false);
        })
        .AppendInterval(half)
        .AppendCallback([self] {
            if (self) self->ShowScooter(true);
        })
        .AppendInterval(half);
    blink.Loops(blinkCount);
    blinkSequence = tween::TweenHandle(&blink);
}

void OnActionEvents::StopBlinking() {
    if (!blinkSequence || !blinkSequence->IsActive()) return;
    // The sequence may be cut off in its hidden half, so the scooter is shown again explicitly.
    blinkSequence->Kill();
    ShowScooter(true);
}

void OnActionEvents::SlowDownSpeed() {
    if (!Player::Instance) return;
    Player& player = *Player::Instance;
    // Steering is off during the skid; the speed routine turns it on again after two seconds.
    player.SetTouch(false);
    // The amount is taken from the current speed, so it adds to other changes. From a start speed
    // of 100 the scooter skids at 70, holds that for four seconds and is eased back to 100 over
    // two more.
    player.speed -= kSkidSlowdown;
    Trigger(player, "Slip");
    player.StartSpeedRoutine(player.HeadRing);
}

void OnActionEvents::SpeedUp() {
    if (!Player::Instance) return;
    Player& player = *Player::Instance;
    // While this is set, the player's trigger skips obstacles and loose parts ignore the scooter.
    // The speed routine clears it at its end, or arriving at a destination does so sooner.
    player.Isboosted = true;
    player.speed += kBoost;
    player.StartSpeedRoutine(player.Booster);
}

void OnActionEvents::Jump() {
    if (!Player::Instance) return;
    Player& player = *Player::Instance;
    player.SetTouch(false);
    Trigger(player, "Jump");
    if (CameraSetting::Instance) CameraSetting::Instance->SetPriority("Jump");
    Sound("Jump");
    // After 0.8 seconds this routine brings back the follow camera and touch, both changed above.
    player.StartJumpRoutine();
}

void OnActionEvents::StopScooter() {
    if (Player::Instance) Player::Instance->ShouldMove = false;
}

void OnActionEvents::GameEnd() {
    if (Player::Instance) {
        Player& player = *Player::Instance;
        if (player.ScooterAnimator) player.ScooterAnimator->SetBool("GameEnd", true);
        if (player.CharacterAnimator) player.CharacterAnimator->SetBool("GameEnd", true);
    }
    // The scooter rolls on for 0.4 seconds after the animators are told. The method is named by a
    // string, so a rename of the operation has to reach this line too.
    Invoke("StopScooter", kStopDelay);
}

void OnActionEvents::HitByScooter() {
    engine::Transform& t = GetTransform();
    engine::Handle<engine::Transform> self(&t);
    engine::Handle<OnActionEvents> events(this);
    // The target is fixed at the moment of the hit, by default 5 units along the object's own
    // forward. The shake waits for the move to complete, so the two do not work on the position at
    // once, and the handles cover an object destroyed in between.
    tween::Move(self, t.Position() + t.Forward() * moveDistance, moveDuration).OnComplete([self, events] {
        if (self && events)
            tween::ShakePosition(self, events->shakeStrength, events->shakeDuration, events->shakeVibrato);
    });
}

void OnActionEvents::PlayerHitAnimation() {
    if (!Player::Instance) return;
    tween::ShakePosition(engine::Handle<engine::Transform>(&Player::Instance->GetTransform()), shakeStrength,
                         shakeDuration, shakeVibrato);
}

void OnActionEvents::StarParticle() {
    Pooled("StarParticle", GetTransform().Position() + glm::vec3(0, kStarsHeight, 0));
}

void OnActionEvents::PlaySound(std::string soundName) { Sound(soundName); }

void OnActionEvents::Addforce() {
    // The body is looked up at each call, so nothing has to be prepared before it.
    rb = engine::Handle<engine::physics3d::Rigidbody>(GetObject().GetComponent<engine::physics3d::Rigidbody>());
    if (rb) rb->AddExplosionForce(kPushStrength * float(Time().deltaTime), {0, 0, 1}, kPushRadius);
    platform::Log("addforce function");
}

engine::Routine OnActionEvents::HitStop() {
    co_await engine::Seconds(kHitStopSeconds);
    // Blinking ends first so that the scooter is visible when it drives on.
    StopBlinking();
    if (Player::Instance) Player::Instance->ShouldMove = true;
    Pooled("DisappearParticle", GetTransform().Position());
    // Comes last, since this routine belongs to the object being switched off and the puff needs
    // its position.
    GetObject().SetActive(false);
}

}  // namespace PizzaRunner
