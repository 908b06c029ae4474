#pragma once
// How far a point is from the middle of the main camera's view.

#include <glm/glm.hpp>

namespace engine {
class Camera;
}

namespace BexaBase::GameTemplates::Shooter {

/// The squared distance of a world point from the middle of the camera's view in viewport units (the view is 1
/// across each way); 0 without a camera. A bullet or enemy past 0.8 (about 0.894 away, beyond the corners) has left
/// the view.
float ViewDistanceSquared(const engine::Camera* camera, glm::vec3 world);

/// Where bullets and enemies count as gone.
inline constexpr float kOutOfViewSquared = 0.8f;

}  // namespace BexaBase::GameTemplates::Shooter
