/*
 * Keeps one drifter in motion and turns a tap on it into a burst. Awake looks up its own body and
 * the handler among its parents; Update then watches the body's speed and asks the handler for a
 * fresh speed and direction when it drops too low.
 */
#include "BexaBase/GameTemplates/Popping/PopMovingObject.h"

#include "BexaBase/GameTemplates/Popping/PopMovingObjectsHandler.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::Popping {

void PopMovingObject::Describe(engine::Type<PopMovingObject>& type) { type.Base<GameUtils::Tappable>(); }

void PopMovingObject::Awake() {
    Tappable::Awake();
    _body = engine::Handle<engine::physics2d::Rigidbody2D>(GetObject().GetComponent<engine::physics2d::Rigidbody2D>());
    _popMovingObjectsHandler =
        engine::Handle<PopMovingObjectsHandler>(GetObject().GetComponentInParent<PopMovingObjectsHandler>());
    onTap.AddListener([this] { Burst(); });
}

void PopMovingObject::Burst() {
    SelfDestroy();
    if (_popMovingObjectsHandler) _popMovingObjectsHandler->OnTap();
}

void PopMovingObject::Initialize(float speed, glm::vec2 direction) {
    if (_body) _body->SetVelocity(direction * speed);
}

void PopMovingObject::Update() {
    if (!_body || !_popMovingObjectsHandler) return;
    // With a minimum of 1, a drifter at 0.9 is relaunched and one at exactly 1 is left alone. If
    // the drawn direction is zero the body stops, and the next frame draws again.
    if (glm::length(_body->Velocity()) >= _popMovingObjectsHandler->minMaxSpeed.x) return;
    Initialize(_popMovingObjectsHandler->RandomSpeed(), PopMovingObjectsHandler::RandomDirection());
}

}  // namespace BexaBase::GameTemplates::Popping
