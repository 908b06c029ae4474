#pragma once
// A camera: orthographic for 2D (11.52 units high by default), looking along +z.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera : public Component {
public:
    static void Describe(Type<Camera>& type) {
        type.Field("orthographicSize", &Camera::orthographicSize)
            .Field("background", &Camera::background)
            .Field("depth", &Camera::depth);
    }

    /// The enabled camera with the lowest depth, or null.
    static Camera* Main();

    glm::mat4 ViewProjection() const;
    /// Virtual screen pixels to a world point at depth z = 0 (and back).
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    float HalfWidth() const;

    float orthographicSize = 5.76f;  // half the height in world units
    glm::vec4 background{0.98f, 0.93f, 0.84f, 1};
    int depth = 0;
};

}  // namespace engine
