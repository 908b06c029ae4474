/*
 * Links a round body to the scene's DragAndBounceGameHandler. Start looks up the handler and the
 * rigid body and launches a routine that asks for a random expression again and again. FixedUpdate
 * keeps the latest velocity, and OnHit judges the strength of a hit by that stored value.
 */
#include "BexaBase/GameTemplates/DragAndBounce/DragAndBounceObject.h"

#include <glm/geometric.hpp>

#include "BexaBase/GameTemplates/DragAndBounce/DragAndBounceGameHandler.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/tween/TweenAnimation.h"

namespace BexaBase::GameTemplates::DragAndBounce {

void DragAndBounceObject::Start() {
    _gameHandler = DragAndBounceGameHandler::Instance();
    _rb = engine::Handle<engine::physics2d::Rigidbody2D>(GetObject().GetComponent<engine::physics2d::Rigidbody2D>());
    // The wait is drawn once, so a body keeps one rhythm while the routine runs, and bodies can
    // differ from each other.
    StartRoutine(Expressions(engine::Random::Instance().Range(kMinExpressionSeconds, kMaxExpressionSeconds + 1)));
}

engine::Routine DragAndBounceObject::Expressions(int seconds) {
    for (;;) {
        if (_gameHandler)
            _gameHandler->PlayRandomExpressionAnimation(engine::Handle<engine::Transform>(&GetTransform()));
        co_await engine::Seconds(seconds);
    }
}

void DragAndBounceObject::FixedUpdate() {
    // By the time a hit is reported the collision may already have changed the velocity, so it is
    // stored beforehand. Without a rigid body it stays zero and OnHit ignores every hit.
    if (_rb) _velocityBeforeImpact = _rb->Velocity();
}

void DragAndBounceObject::OnTap() {
    if (!_gameHandler) return;
    _gameHandler->PlayMovingAnimation(engine::Handle<engine::Transform>(&GetTransform()));
    _gameHandler->onTapEvent.Raise();
}

void DragAndBounceObject::OnHit() {
    // A velocity of (6, 8) has length 10 and just counts.
    if (glm::length(_velocityBeforeImpact) < kHitSpeed || !_gameHandler) return;
    _gameHandler->PlayHitAnimation(engine::Handle<engine::Transform>(&GetTransform()));
    _gameHandler->onHitEvent.Raise();
    for (auto* animation : GetObject().GetComponentsInChildren<engine::TweenAnimation>())
        animation->PlayById("Planet_Hit");
}

}  // namespace BexaBase::GameTemplates::DragAndBounce
