#pragma once
// Drives the camera on its object from the virtual cameras: the live one is the enabled one with the highest
// priority, and a change of live camera blends from where the camera was.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::camera {

/// Puts its object's camera where the live virtual camera frames the scene, easing over `blendTime` on a change.
class CameraBrain : public Component {
public:
    static void Describe(engine::Type<CameraBrain>& type);

    /// The enabled virtual camera with the highest priority (the latest enabled among equals), or none.
    static VirtualCamera* Highest();
    Handle<VirtualCamera> Live() const { return live_; }
    bool IsBlending() const { return blendLeft_ > 0; }

    float blendTime = 0.8f;  // seconds; 0 cuts

protected:
    void LateUpdate() override;

private:
    Handle<VirtualCamera> live_;
    glm::vec3 fromPosition_{0};
    glm::quat fromRotation_{1, 0, 0, 0};
    float fromFieldOfView_ = 40;
    float blendLeft_ = 0;
};

}  // namespace engine::camera
