#include "engine/camera/CameraBrain.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine::camera {
namespace {

/// Eases in and out, so a blend neither jerks off nor lands with a bump.
float Smooth(float t) { return t * t * (3 - 2 * t); }

}  // namespace

void CameraBrain::Describe(engine::Type<CameraBrain>& type) { type.Field("blendTime", &CameraBrain::blendTime); }

VirtualCamera* CameraBrain::Highest() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* c : VirtualCamera::All()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->EnableSerial() > best->EnableSerial()))
            best = c;
    }
    return best;
}

void CameraBrain::LateUpdate() {
    const float dt = float(World::Current().Time().deltaTime);
    // Every framing keeps up with its target, so the one taken next starts from where it belongs.
    const std::vector<VirtualCamera*> cameras = VirtualCamera::All();
    for (VirtualCamera* c : cameras)
        if (c->IsActiveAndEnabled()) c->UpdatePose(dt);

    VirtualCamera* next = Highest();
    if (!next) return;
    Transform& self = GetTransform();
    Camera* lens = GetObject().GetComponent<Camera>();
    if (next != live_.TryGet()) {
        if (live_ && blendTime > 0) {
            fromPosition_ = self.Position();
            fromRotation_ = self.Rotation();
            fromFieldOfView_ = lens ? lens->fieldOfView : next->fieldOfView;
            blendLeft_ = blendTime;
        } else {
            blendLeft_ = 0;
        }
        live_ = Handle<VirtualCamera>(next);
    }
    const Transform& target = next->GetTransform();
    glm::vec3 position = target.Position();
    glm::quat rotation = target.Rotation();
    float fieldOfView = next->fieldOfView;
    if (blendLeft_ > 0) {
        // A blend's last frame lands exactly, not a rounding error short of it.
        constexpr float kLanded = 1e-4f;
        blendLeft_ = blendLeft_ - dt < kLanded ? 0.0f : blendLeft_ - dt;
        const float t = Smooth(1 - blendLeft_ / blendTime);
        position = glm::mix(fromPosition_, position, t);
        rotation = glm::slerp(fromRotation_, rotation, t);
        fieldOfView = glm::mix(fromFieldOfView_, fieldOfView, t);
    }
    self.SetPosition(position);
    self.SetRotation(rotation);
    if (lens) lens->fieldOfView = fieldOfView;
}

}  // namespace engine::camera
