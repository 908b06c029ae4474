#pragma once
// Curve maths for paths and drawn strokes: Catmull-Rom through points, cubic Bezier between control points.

#include <glm/glm.hpp>
#include <vector>

namespace engine::path {

/// The Catmull-Rom piece between p1 and p2 at t in [0, 1]; `alpha` 0 is uniform, 0.5 centripetal (no loops or cusps
/// where points bunch up), 1 chordal. t = 0 gives p1 and t = 1 gives p2 exactly.
glm::vec3 CatmullRomPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t,
                          float alpha = 0.5f);
/// A smooth curve through every point, in order, with `samplesPerSegment` steps between neighbours; the input
/// points appear exactly in the result. Fewer than three points come back as they are.
std::vector<glm::vec3> SmoothPath(const std::vector<glm::vec3>& points, int samplesPerSegment = 8, float alpha = 0.5f,
                                  bool closed = false);

/// (1-t)^3 p0 + 3(1-t)^2 t p1 + 3(1-t) t^2 p2 + t^3 p3.
glm::vec3 BezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3);
/// The derivative of BezierPoint by t.
glm::vec3 BezierTangent(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3);

/// A polyline with the distance along it at each point, for moving and sampling by distance.
class Polyline {
public:
    Polyline() = default;
    explicit Polyline(std::vector<glm::vec3> points);
    const std::vector<glm::vec3>& Points() const { return points_; }
    float Length() const { return along_.empty() ? 0 : along_.back(); }
    /// The point at a distance along, clamped to the ends.
    glm::vec3 PointAt(float distance) const;
    /// The unit direction of travel at a distance along; zero for a line of no length.
    glm::vec3 DirectionAt(float distance) const;
    /// Where a distance along falls among the points: the index of the point before it plus the share of the way
    /// on to the next (so 2.5 is halfway from the third point to the fourth), clamped to the ends.
    float IndexAt(float distance) const;

private:
    size_t SegmentAt(float distance) const;
    std::vector<glm::vec3> points_;
    std::vector<float> along_;
};

}  // namespace engine::path
