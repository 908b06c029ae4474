/*
 * Stateless vector arithmetic for baking pieces and measuring points against lines. Lengths too
 * small to divide by are treated as zero, so degenerate input gives a defined result instead of
 * infinities.
 */
#include "tracing/MathHelper.h"

#include <algorithm>
#include <cmath>

#include "tracing/Geometry.h"

namespace Arclet {
namespace {

constexpr float kMinSegments = 16, kMaxSegments = 64;

glm::vec3 Normalised(const glm::vec3& v) {
    const float l = glm::length(v);
    return l > MathHelper::kDirectionEpsilon ? v / l : glm::vec3(0);
}

float Squared(const glm::vec3& v) { return glm::dot(v, v); }

}  // namespace

glm::vec3 MathHelper::CalculateCubicBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                                const glm::vec3& p3) {
    const float u = 1 - t;
    // The weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

int MathHelper::GetCurveSegmentsCount(const Curve& c) {
    // A curve with Geometry's and Curve's default points sums to 0.5 * (2 + 4 + 2 + 4) = 6 and is
    // raised to 16. The same shape three times larger gives 54, as the distances are squared.
    const float sum = 0.5f * (Squared(c.StartTangent - c.Start) + Squared(c.End - c.Start) +
                              Squared(c.End - c.StartTangent) + Squared(c.EndTangent - c.StartTangent));
    // NaN control points clamp to the fewest segments rather than an undefined count.
    const float clamped = std::isnan(sum) ? kMinSegments : std::clamp(sum, kMinSegments, kMaxSegments);
    return int(clamped);
}

float MathHelper::NearestPointOnLine(const glm::vec3& linePoint, const glm::vec3& lineDirection,
                                     const glm::vec3& point) {
    // Not clamped: the result is negative for a point behind `linePoint`.
    return glm::dot(point - linePoint, Normalised(lineDirection));
}

glm::vec3 MathHelper::NearestPointOnFiniteLine(const glm::vec3& start, const glm::vec3& end, const glm::vec3& point) {
    const glm::vec3 d = end - start;
    const float length = glm::length(d);
    const glm::vec3 u = length > kDirectionEpsilon ? d / length : glm::vec3(0);
    // From (0,0,0) to (4,0,0), the point (6,3,0) projects to 6 and is held at 4, the end. A line
    // too short for a direction returns its start.
    const float along = std::clamp(glm::dot(point - start, u), 0.f, length);
    return start + u * along;
}

std::array<glm::vec2, 2> MathHelper::GetPerpendiculars(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    const float length = glm::length(d);
    const glm::vec2 across = length * glm::vec2(d.y, -d.x);
    return {a + across, a - across};
}

bool MathHelper::HalfSpace(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // The sign of a cross product tells the side: with b at the origin and a at (1,0), c = (0,-1)
    // is true and (0,1) false. A point on the line is false.
    return (a.y - b.y) * (c.x - b.x) - (a.x - b.x) * (c.y - b.y) > 0;
}

float MathHelper::GetNonZeroValue(float value) {
    if (std::abs(value) > kNonZero) return value;
    // Small values keep their sign, and zero becomes +1e-6.
    return value >= 0 ? kNonZero : -kNonZero;
}

glm::vec3 MathHelper::GetNonZeroVector(const glm::vec3& v) {
    return {GetNonZeroValue(v.x), GetNonZeroValue(v.y), GetNonZeroValue(v.z)};
}

glm::vec3 MathHelper::TransformPoint(const glm::vec3& point, const glm::quat& rotation, const glm::vec3& scale,
                                     const glm::vec3& position) {
    // The order matters: (1,0,0) scaled by 2, turned 90 degrees about z and moved by (5,0,0) lands
    // on (5,2,0).
    return position + rotation * (scale * point);
}

}  // namespace Arclet
