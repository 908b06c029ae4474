#pragma once
// A camera looking along +z: flat for the 2D world (11.52 units high by default), or a 3D view in perspective or
// orthographic projection.

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace engine {

/// Flat cameras draw sprites; the others draw meshes, before the 2D world and UI.
enum class Projection { Flat, Perspective, Orthographic };
/// What a camera clears before it draws: colour and depth, depth only, or nothing.
enum class ClearFlags { Color, Depth, Nothing };

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // unit length
};

class Camera : public Component {
public:
    static void Describe(Type<Camera>& type) {
        type.Field("orthographicSize", &Camera::orthographicSize)
            .Field("background", &Camera::background)
            .Field("depth", &Camera::depth)
            .Field("projection", &Camera::projection)
            .Field("fieldOfView", &Camera::fieldOfView)
            .Field("nearClip", &Camera::nearClip)
            .Field("farClip", &Camera::farClip)
            .Field("clearFlags", &Camera::clearFlags)
            .Field("fogStart", &Camera::fogStart)
            .Field("fogEnd", &Camera::fogEnd)
            .Field("fitAspect", &Camera::fitAspect);
    }

    /// The enabled flat camera with the lowest depth, or null: the 2D world draws and picks through it.
    static Camera* Main();
    /// The enabled 3D cameras, lowest depth (drawn first) first.
    static std::vector<Camera*> Views3D();
    /// The 3D view drawn last, on top: the one a 3D game aims its rays and screen points through; or null.
    static Camera* Main3D();
    /// The enabled camera with the lowest depth of any kind, whose clear starts the frame; or null.
    static Camera* First();

    bool Is3D() const { return projection != Projection::Flat; }
    /// The ray from the eye through a screen point (virtual pixels), starting on the near plane.
    Ray ScreenRay(glm::vec2 screen) const;

    glm::mat4 ViewProjection() const;
    /// Virtual screen pixels to a world point at depth z = 0 (and back).
    glm::vec3 ScreenToWorld(glm::vec2 screen) const;
    glm::vec2 WorldToScreen(const glm::vec3& world) const;
    float HalfWidth() const;
    /// Half the height it shows: the orthographic size, grown on screens narrower than `fitAspect`.
    float HalfHeight() const;
    /// The vertical field of view in degrees, widened the same way.
    float VerticalField() const;

    float orthographicSize = 5.76f;  // half the height in world units
    glm::vec4 background{0.98f, 0.93f, 0.84f, 1};
    int depth = 0;
    Projection projection = Projection::Flat;
    float fieldOfView = 40;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 200;
    ClearFlags clearFlags = ClearFlags::Color;
    /// 3D views fade into the background colour from `fogStart` to `fogEnd` units away; off while the end is 0.
    float fogStart = 0;
    float fogEnd = 0;
    /// On a screen narrower than this aspect the view widens, keeping what it shows across at this aspect, so what
    /// a scene lays out for the widest screen it cares about stays in view at 4:3; off while 0.
    float fitAspect = 0;
    /// The physics layers whose 3D colliders take pointer presses through this view; every layer by default.
    std::uint32_t eventMask = 0xFFFFFFFFu;

private:
    /// How much taller the view is than asked: at least 1.
    float Widening() const;
};

}  // namespace engine

GILVO_ENUM_NAMES(engine::Projection, "Flat", "Perspective", "Orthographic")
GILVO_ENUM_NAMES(engine::ClearFlags, "Color", "Depth", "Nothing")
