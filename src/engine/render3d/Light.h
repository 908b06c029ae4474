#pragma once
// The key light of the 3D views: a directional light along its object's +z, a sky-and-ground ambient, and soft
// shadows cast within a square area around the light's object.

#include <glm/glm.hpp>

#include "engine/render/gfx/LitRenderer.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Type;
}

namespace engine::render3d {

class Light : public Component {
public:
    static void Describe(engine::Type<Light>& type);

    /// The first enabled light, or null.
    static Light* Main();
    /// What the shader needs; with no light in the world, a soft one from above and in front.
    static gfx::LitLight Shading(const Light* light);

    glm::vec4 color{1.0f, 0.96f, 0.9f, 1};
    float intensity = 0.62f;
    glm::vec4 sky{0.5f, 0.52f, 0.58f, 1};
    glm::vec4 ground{0.4f, 0.34f, 0.3f, 1};
    bool shadows = true;
    float shadowStrength = 0.7f;
    float shadowSoftness = 0;  // shadow-map texels; from 0.75 on, four filtered taps soften more at a cost
    float shadowSize = 6;      // half the side of the shadowed square, in units
    float shadowDepth = 30;    // how far before and behind the light's object casters may be
};

}  // namespace engine::render3d
