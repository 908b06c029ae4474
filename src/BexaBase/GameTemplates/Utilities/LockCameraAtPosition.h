#pragma once
// Holds a follow camera still on chosen axes while it follows on the others.

#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace BexaBase::GameTemplates::Utilities {

/// Beside a virtual camera: each locked axis of the place it chose this frame becomes that axis of `CameraPosition`.
class LockCameraAtPosition : public engine::Component, public engine::camera::VirtualCameraExtension {
public:
    static void Describe(engine::Type<LockCameraAtPosition>& type) {
        type.Field("LockX", &LockCameraAtPosition::LockX)
            .Field("LockY", &LockCameraAtPosition::LockY)
            .Field("LockZ", &LockCameraAtPosition::LockZ)
            .Field("CameraPosition", &LockCameraAtPosition::CameraPosition);
    }

    void OnPositioned(glm::vec3& position) override {
        if (LockX) position.x = CameraPosition.x;
        if (LockY) position.y = CameraPosition.y;
        if (LockZ) position.z = CameraPosition.z;
    }

    bool LockX = false, LockY = false, LockZ = false;
    glm::vec3 CameraPosition{0};
};

}  // namespace BexaBase::GameTemplates::Utilities
