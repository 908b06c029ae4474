#pragma once
// A path in the scene: control points joined straight, smoothly (Catmull-Rom) or by cubic Bezier pieces.

#include <vector>

#include "engine/data/Type.h"
#include "engine/path/Spline.h"
#include "engine/scene/Component.h"

namespace engine::path {

enum class PathKind { Linear, CatmullRom, Bezier };

/// Points are in the object's local space. For Bezier they run anchor, control, control, anchor, control, ...
/// (3n + 1 of them; a partial last piece is left out). Sampled in world space on demand, so moving the object moves
/// the path.
class Path : public Component {
public:
    static void Describe(Type<Path>& type) {
        type.Field("points", &Path::points)
            .Field("kind", &Path::kind)
            .Field("closed", &Path::closed)
            .Field("samplesPerSegment", &Path::samplesPerSegment);
    }

    /// The sampled path in world space.
    std::vector<glm::vec3> WorldPoints() const;
    /// The sampled path in the object's own space.
    std::vector<glm::vec3> LocalPoints() const;
    /// The world point a share `t` (0 to 1, clamped) of the way along the path, by length.
    glm::vec3 Evaluate(float t) const;
    /// The unit direction of travel there, in the object's own space; zero for a path of no length.
    glm::vec3 LocalTangent(float t) const;
    Polyline Sampled() const { return Polyline(WorldPoints()); }
    float Length() const { return Sampled().Length(); }

    std::vector<glm::vec3> points;
    PathKind kind = PathKind::CatmullRom;
    bool closed = false;
    int samplesPerSegment = 12;
};

}  // namespace engine::path

GILVO_ENUM_NAMES(engine::path::PathKind, "Linear", "CatmullRom", "Bezier")
