#pragma once
// Small vector functions the tracing engine uses on baked figures.

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Arclet {

class Curve;

/// Pure functions only.
class MathHelper {
public:
    static glm::vec3 CalculateCubicBezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                               const glm::vec3& p3);
    /// Half the sum of squared control distances, clamped to [16, 64]: between 17 and 65 points a curve.
    static int GetCurveSegmentsCount(const Curve& curve);
    /// The signed length of (point - linePoint) along the direction; 0 for a direction of length 1e-5 or less.
    static float NearestPointOnLine(const glm::vec3& linePoint, const glm::vec3& lineDirection, const glm::vec3& point);
    static glm::vec3 NearestPointOnFiniteLine(const glm::vec3& start, const glm::vec3& end, const glm::vec3& point);
    /// Two points on the line through a perpendicular to a-b, |a - b| either side of a.
    static std::array<glm::vec2, 2> GetPerpendiculars(glm::vec2 a, glm::vec2 b);
    static bool HalfSpace(glm::vec2 a, glm::vec2 b, glm::vec2 c);
    static float GetNonZeroValue(float value);
    static glm::vec3 GetNonZeroVector(const glm::vec3& v);
    static glm::vec3 TransformPoint(const glm::vec3& point, const glm::quat& rotation, const glm::vec3& scale,
                                    const glm::vec3& position);

    static constexpr float kDirectionEpsilon = 1e-5f;
    static constexpr float kNonZero = 1e-6f;
};

}  // namespace Arclet
