/*
 * Keeps the list of enabled virtual cameras and works out the pose of each. Enabling appends a
 * camera and gives it a rising serial; disabling or destroying it takes it out. An update places
 * the camera by its follow target, lets extensions adjust the place, and only then aims.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/Services.h"
#include "engine/data/Type.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine::camera {
namespace {

std::vector<VirtualCamera*>& Live() { return *Services::Get().virtualCameras; }

// Runs on disable and again on destruction, when the second erase finds nothing. The services or
// the list may be gone by then, hence the checks.
void Forget(VirtualCamera* camera) {
    if (Services* services = Services::Find(); services && services->virtualCameras)
        std::erase(*services->virtualCameras, camera);
}

long nextSerial = 1;

/// The share of the gap closed this frame: frame-rate independent, so a slow frame does not overshoot.
float Closing(float dampingSeconds, float deltaTime) {
    // Also keeps the division below from zero. With damping 0.5, one step of 0.5 s closes 63% of
    // the gap, and two of 0.25 s close 39% each, leaving the same 37%.
    if (dampingSeconds <= 0) return 1;
    return 1 - std::exp(-deltaTime / dampingSeconds);
}

constexpr float kMinLookDistance = 1e-4f;

}  // namespace

void VirtualCamera::Describe(engine::Type<VirtualCamera>& type) {
    type.Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("trackedObjectOffset", &VirtualCamera::trackedObjectOffset)
        .Field("damping", &VirtualCamera::damping)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

const std::vector<VirtualCamera*>& VirtualCamera::All() { return Live(); }

void VirtualCamera::OnEnable() {
    serial_ = nextSerial++;
    // A camera enabled again jumps to its target instead of easing from where it was left.
    snapped_ = false;
    Live().push_back(this);
}

void VirtualCamera::OnDisable() { Forget(this); }

VirtualCamera::~VirtualCamera() { Forget(this); }

void VirtualCamera::UpdatePose(float deltaTime) {
    Transform& self = GetTransform();
    glm::vec3 position = self.Position();
    bool moved = false;
    if (follow) {
        const glm::vec3 target = follow->Position() + followOffset;
        if (!snapped_) {
            position = target;
        } else {
            for (int axis = 0; axis < 3; ++axis)
                position[axis] += (target[axis] - position[axis]) * Closing(damping[axis], deltaTime);
        }
        moved = true;
    }
    for (auto& c : GetObject().Components())
        if (auto* extension = dynamic_cast<VirtualCameraExtension*>(c.get()); extension && c->Enabled()) {
            extension->OnPositioned(position);
            moved = true;
        }
    // With neither a target nor an extension the transform is left alone, which keeps a fixed
    // pose.
    if (moved) self.SetPosition(position);
    snapped_ = true;
    if (lookAt) {
        const glm::vec3 direction = lookAt->Position() + trackedObjectOffset - self.Position();
        // Too short a direction cannot be normalized reliably, so the last rotation stays.
        if (glm::length(direction) > kMinLookDistance)
            self.SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
    }
}

}  // namespace engine::camera
