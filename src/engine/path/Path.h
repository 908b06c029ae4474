#pragma once
// A path in the scene: control points joined straight, smoothly (Catmull-Rom) or by cubic Bezier pieces.

#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/path/Spline.h"
#include "engine/scene/Component.h"

namespace engine::path {

enum class PathKind { Linear, CatmullRom, Bezier };

/// Where a path passes at one place along it, in world space: the point, the unit way on, the unit up square to
/// it, and the turn that faces an object's +z along the way with its +y up.
struct PathPose {
    glm::vec3 position{0};
    glm::vec3 forward{0, 0, 1};
    glm::vec3 up{0, 1, 0};
    glm::quat rotation{1, 0, 0, 0};
};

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

    /// The pose a share `t` (0 to 1, clamped) of the way along, by length; at a path of no length it faces +z of
    /// the object.
    PathPose Sample(float t) const;
    /// The pose at a distance along, clamped to the ends.
    PathPose SampleAt(float distance) const;
    /// The sampled path in world space with the up at each sample, as long as WorldPoints.
    std::vector<glm::vec3> WorldUps() const;
    /// The pose at a distance along `line` (this path's Sampled) with its `ups` (WorldUps): for taking many poses
    /// of one path without sampling it again for each.
    PathPose PoseAlong(const Polyline& line, const std::vector<glm::vec3>& ups, float distance) const;

    /// Appends a point (in the object's own space) with its up, at run time.
    void AddPoint(const glm::vec3& local, const glm::vec3& up = {0, 1, 0});
    /// Removes every point.
    void Clear();
    int PointCount() const { return int(points.size()); }
    /// Grows with every AddPoint and Clear, and with Changed after writing `points` or `ups` directly: what is
    /// built from the path compares it.
    unsigned Version() const { return version_; }
    void Changed() { ++version_; }

    std::vector<glm::vec3> points;
    std::vector<glm::vec3> ups;
    PathKind kind = PathKind::CatmullRom;
    bool closed = false;
    int samplesPerSegment = 12;

private:
    /// The up at each sample of LocalPoints, in the object's own space.
    std::vector<glm::vec3> LocalUps() const;
    glm::vec3 UpOf(size_t point) const;

    unsigned version_ = 1;
};

}  // namespace engine::path

GILVO_ENUM_NAMES(engine::path::PathKind, "Linear", "CatmullRom", "Bezier")
