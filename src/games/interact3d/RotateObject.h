#pragma once
// Turns its object about its own axes at a steady speed; a reset lets it turn on until it is back where it began.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace BexaCore3d::Utils {

class RotateObject : public engine::Component {
public:
    static void Describe(engine::Type<RotateObject>& type);

    /// Within this many degrees of its start a resetting object stops there.
    static constexpr float kResetWindow = 1;

    void StartRotation();
    void StopRotation();
    /// Asks for a stop at the start pose: the object keeps turning until it gets there.
    void ResetRotation() { _resetRotation = true; }
    bool IsRotating() const { return _isRotating; }

    /// Degrees a second about the object's own axes.
    glm::vec3 RotationSpeed{0};
    bool RotateOnStart = false;
    engine::EventList<> StartEvent, StopEvent, ResetEvent;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool _isRotating = false;
    bool _resetRotation = false;
    bool _enabledOnce = false;
    glm::vec3 _initialRotation{0};
};

}  // namespace BexaCore3d::Utils
