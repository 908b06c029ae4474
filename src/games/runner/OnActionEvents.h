#pragma once
// The reactions an obstacle (or the finish line) binds in content to being hit: stops, blinks, skids, boosts, jumps,
// tumbles and shakes.

#include <string>

#include "engine/data/Type.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace PizzaRunner {

/// Bindable reactions on an obstacle; the player is `Player::Instance`.
class OnActionEvents : public engine::Component {
public:
    static void Describe(engine::Type<OnActionEvents>& type);

    void StopForsecond();
    void StartBlinking();
    void StopBlinking();
    void SlowDownSpeed();
    void SpeedUp();
    void Jump();
    void StopScooter();
    void GameEnd();
    void HitByScooter();
    void PlayerHitAnimation();
    void StarParticle();
    void PlaySound(std::string soundName);
    void Addforce();

    float moveDistance = 5;
    float moveDuration = 0.1f;
    float shakeDuration = 0.3f;
    float shakeStrength = 0.5f;
    int shakeVibrato = 10;
    engine::Handle<engine::physics3d::Rigidbody> rb;
    float blinkDuration = 0.3f;
    int blinkCount = 5;
    tween::TweenHandle blinkSequence;

    static constexpr float kSkidSlowdown = 30;
    static constexpr float kBoost = 50;
    static constexpr float kHitStopSeconds = 2;
    static constexpr float kStopDelay = 0.4f;
    static constexpr float kStarsHeight = 5;
    static constexpr float kPushStrength = 20;
    static constexpr float kPushRadius = 10;

private:
    engine::Routine HitStop();
    void ShowScooter(bool shown);
};

}  // namespace PizzaRunner
