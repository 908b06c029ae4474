/*
 * Spins an object each frame while _isRotating is set, and can end the spin at the pose recorded
 * on first enabling. A reset only sets a flag that Update tests after each turn, so one requested
 * at rest waits for the next StartRotation.
 */
#include "games/interact3d/RotateObject.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaCore3d::Utils {

void RotateObject::Describe(engine::Type<RotateObject>& type) {
    type.Field("RotationSpeed", &RotateObject::RotationSpeed)
        .Field("RotateOnStart", &RotateObject::RotateOnStart)
        .Field("StartEvent", &RotateObject::StartEvent)
        .Field("StopEvent", &RotateObject::StopEvent)
        .Field("ResetEvent", &RotateObject::ResetEvent)
        .Operation("StartRotation", &RotateObject::StartRotation)
        .Operation("StopRotation", &RotateObject::StopRotation)
        .Operation("ResetRotation", &RotateObject::ResetRotation);
}

void RotateObject::OnEnable() {
    if (_enabledOnce) return;
    _enabledOnce = true;
    _initialRotation = GetTransform().Euler();
    if (RotateOnStart) StartRotation();
}

void RotateObject::StartRotation() {
    _isRotating = true;
    StartEvent.Raise();
}

void RotateObject::StopRotation() {
    _isRotating = false;
    StopEvent.Raise();
}

void RotateObject::Update() {
    if (!_isRotating) return;
    engine::Transform& t = GetTransform();
    // Multiplying on the right applies the step about the object's own axes.
    t.SetLocalRotation(t.LocalRotation() * engine::Transform::EulerToQuat(RotationSpeed * Time().deltaTime));
    if (!_resetRotation) return;
    const float d = glm::distance(t.Euler(), _initialRotation);
    // Angles wrap: from a start of 0, a reading of 359.5 is 0.5 degrees away, not 359.5.
    if ((d > 180 ? 360 - d : d) > kResetWindow) return;
    _isRotating = false;
    StopEvent.Raise();
    _resetRotation = false;
    // Removes the last fraction of a degree before ResetEvent is raised.
    t.SetEuler(_initialRotation);
    ResetEvent.Raise();
}

}  // namespace BexaCore3d::Utils
