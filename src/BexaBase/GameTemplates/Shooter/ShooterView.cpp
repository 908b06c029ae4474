/*
 * Scales a point's offset from the camera by the view's full width and height, so a corner of the
 * view gives 0.5² + 0.5² = 0.5; depth is left out.
 */
#include "BexaBase/GameTemplates/Shooter/ShooterView.h"

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Shooter {

float ViewDistanceSquared(const engine::Camera* camera, glm::vec3 world) {
    // A size of 0 would divide by zero below. The 0 returned reads as the middle of the view, so
    // nothing counts as gone.
    if (!camera || camera->orthographicSize <= 0) return 0;
    const glm::vec3 p = world - camera->GetTransform().Position();
    const glm::vec2 v{p.x / (camera->HalfWidth() * 2), p.y / (camera->orthographicSize * 2)};
    return glm::dot(v, v);
}

}  // namespace BexaBase::GameTemplates::Shooter
