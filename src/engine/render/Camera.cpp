/*
 * Picks cameras from the current world by depth and turns points between screen pixels and world
 * space. ViewProjection is where the view is built: ScreenRay and ScreenToWorld go back through
 * its inverse and WorldToScreen goes forwards through it, so they agree with one another. Nothing
 * is cached, so a change to the transform, the fields or the screen size counts from the next
 * call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {

Camera* Camera::Main() {
    Camera* best = nullptr;
    // The strict comparison keeps the first camera found when depths tie.
    for (Camera* c : World::Current().FindComponents<Camera>())
        if (!c->Is3D() && (!best || c->depth < best->depth)) best = c;
    return best;
}

Camera* Camera::First() {
    Camera* best = nullptr;
    for (Camera* c : World::Current().FindComponents<Camera>())
        if (!best || c->depth < best->depth) best = c;
    return best;
}

std::vector<Camera*> Camera::Views3D() {
    std::vector<Camera*> out;
    for (Camera* c : World::Current().FindComponents<Camera>())
        if (c->Is3D()) out.push_back(c);
    // Equal depths stay in the order found, so Main3D, which takes the back, gets the last found
    // of a tie.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::Main3D() {
    const auto views = Views3D();
    return views.empty() ? nullptr : views.back();
}

Ray Camera::ScreenRay(glm::vec2 screen) const {
    // Screen y grows upwards as clip y does, so neither axis is flipped; the middle of the screen
    // gives (0, 0).
    const glm::vec2 ndc = {screen.x / Screen::Width() * 2 - 1, screen.y / Screen::Height() * 2 - 1};
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    const glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1, 1), farPoint = inverse * glm::vec4(ndc, 1, 1);
    const glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w, to = glm::vec3(farPoint) / farPoint.w;
    return {from, glm::normalize(to - from)};
}

float Camera::Widening() const {
    const float aspect = Screen::Aspect();
    // With fitAspect 16:9 on a 4:3 screen this is 1.778 / 1.333 = 1.333: a half height of 5.76
    // becomes 7.68 and the half width stays 10.24.
    return fitAspect > 0 && aspect > 0 && aspect < fitAspect ? fitAspect / aspect : 1.0f;
}

float Camera::HalfHeight() const { return orthographicSize * Widening(); }

float Camera::HalfWidth() const { return HalfHeight() * Screen::Aspect(); }

float Camera::VerticalField() const {
    // The extent shown grows with the tangent of the half angle, so that is what widens: 40
    // degrees by 1.333 gives about 51.8, not 53.3.
    const float half = std::atan(std::tan(glm::radians(fieldOfView) / 2) * Widening());
    return glm::degrees(2 * half);
}

glm::mat4 Camera::ViewProjection() const {
    // Only position and rotation shape the view; the transform's scale is left out.
    const Transform& t = GetTransform();
    const glm::vec3 p = t.Position();
    const float hw = HalfWidth(), hh = HalfHeight();
    // Left-handed, looking along +z: larger z is farther away.
    glm::mat4 view = glm::mat4_cast(glm::conjugate(t.Rotation())) * glm::translate(glm::mat4(1), -p);
    switch (projection) {
        case Projection::Perspective:
            return glm::perspectiveLH_NO(glm::radians(VerticalField()), Screen::Aspect(), nearClip, farClip) * view;
        case Projection::Orthographic:
            return glm::orthoLH_NO(-hw, hw, -hh, hh, nearClip, farClip) * view;
        case Projection::Flat:
            break;
    }
    return glm::ortho(-hw, hw, -hh, hh, -1000.f, 1000.f) * view;
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen) const {
    const glm::vec2 ndc = {screen.x / Screen::Width() * 2 - 1, screen.y / Screen::Height() * 2 - 1};
    const glm::vec4 world = glm::inverse(ViewProjection()) * glm::vec4(ndc, 0, 1);
    glm::vec3 out = glm::vec3(world) / world.w;
    out.z = 0;
    return out;
}

glm::vec2 Camera::WorldToScreen(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1) / 2 * Screen::Width(), (ndc.y + 1) / 2 * Screen::Height()};
}

}  // namespace engine
