/*
 * Turns the scene's key light, or built-in defaults when there is none, into the values the lit
 * shader takes: direction, colours and a shadow matrix.
 */
#include "engine/render3d/Light.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine::render3d {

void Light::Describe(engine::Type<Light>& type) {
    type.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("sky", &Light::sky)
        .Field("ground", &Light::ground)
        .Field("shadows", &Light::shadows)
        .Field("shadowStrength", &Light::shadowStrength)
        .Field("shadowSoftness", &Light::shadowSoftness)
        .Field("shadowSize", &Light::shadowSize)
        .Field("shadowDepth", &Light::shadowDepth);
}

Light* Light::Main() { return World::Current().FindComponent<Light>(); }

gfx::LitLight Light::Shading(const Light* light) {
    // Belongs to no object, so only its fields are read; rotation and centre come from constants
    // instead.
    static const Light fallback;
    const Light& l = light ? *light : fallback;
    gfx::LitLight out;
    glm::quat rotation = light ? light->GetTransform().Rotation() : Transform::EulerToQuat({50, -30, 0});
    glm::vec3 centre = light ? light->GetTransform().Position() : glm::vec3(0);
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    out.toLight = -glm::normalize(forward);
    out.color = glm::vec3(l.color) * l.intensity;
    out.sky = glm::vec3(l.sky);
    out.ground = glm::vec3(l.ground);
    // The fallback's own flag is true, so the test for a light is what turns its shadows off.
    out.shadows = l.shadows && light;
    out.shadowStrength = l.shadowStrength;
    out.shadowSoftness = l.shadowSoftness;
    // The inverse of the light's pose: move its centre to the origin, then undo the rotation.
    // Scale plays no part.
    const glm::mat4 view = glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(glm::mat4(1), -centre);
    const float s = l.shadowSize;
    // With the defaults this box is 12 by 12 units and 60 deep, centred on the light's object.
    out.shadowViewProjection = glm::orthoLH_NO(-s, s, -s, s, -l.shadowDepth, l.shadowDepth) * view;
    return out;
}

}  // namespace engine::render3d
