/*
 * Evaluates Catmull-Rom and Bezier curves and measures polylines by distance. SmoothPath turns a
 * list of points into a denser one by calling CatmullRomPoint on each run of four neighbours.
 * Polyline stores the running distance at each point once, in its constructor, and its lookups
 * search that table for the segment a distance falls in. The table has one entry per point and
 * never decreases, which the binary searches rely on.
 */
#include "engine/path/Spline.h"

#include <algorithm>
#include <cmath>

namespace engine::path {
namespace {

constexpr float kMinKnotStep = 1e-4f;  // coincident points would give a zero knot interval

}  // namespace

// Blends linearly in three rounds: four points to three, to two, to one. The outer points p0 and
// p3 only shape the curve, which itself runs from p1 to p2.
glm::vec3 CatmullRomPoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t,
                          float alpha) {
    if (t <= 0) return p1;
    if (t >= 1) return p2;
    // Barry and Goldman's pyramid on knots spaced by distance^alpha.
    auto step = [alpha](const glm::vec3& a, const glm::vec3& b) {
        // With alpha 0.5, points 4 apart get a knot interval of 2 and points 9 apart one of 3.
        return std::max(std::pow(glm::distance(a, b), alpha), kMinKnotStep);
    };
    const float t0 = 0, t1 = t0 + step(p0, p1), t2 = t1 + step(p1, p2), t3 = t2 + step(p2, p3);
    // Maps t from 0..1 onto the knots of the middle piece, t1 to t2.
    const float u = t1 + (t2 - t1) * t;
    const glm::vec3 a1 = (t1 - u) / (t1 - t0) * p0 + (u - t0) / (t1 - t0) * p1;
    const glm::vec3 a2 = (t2 - u) / (t2 - t1) * p1 + (u - t1) / (t2 - t1) * p2;
    const glm::vec3 a3 = (t3 - u) / (t3 - t2) * p2 + (u - t2) / (t3 - t2) * p3;
    const glm::vec3 b1 = (t2 - u) / (t2 - t0) * a1 + (u - t0) / (t2 - t0) * a2;
    const glm::vec3 b2 = (t3 - u) / (t3 - t1) * a2 + (u - t1) / (t3 - t1) * a3;
    return (t2 - u) / (t2 - t1) * b1 + (u - t1) / (t2 - t1) * b2;
}

// An open path of 4 points with 8 samples has 3 segments and gives 3 * 8 + 1 = 25 points. Closed,
// it has 4 segments and gives 33, the last repeating the first.
std::vector<glm::vec3> SmoothPath(const std::vector<glm::vec3>& points, int samplesPerSegment, float alpha,
                                  bool closed) {
    if (points.size() < 3 || samplesPerSegment < 1) return points;
    const size_t n = points.size();
    auto at = [&](long i) -> glm::vec3 {
        // The remainder of a negative number is negative in C++, hence the added n: with 5 points,
        // index -1 becomes 4.
        if (closed) return points[size_t(((i % long(n)) + long(n)) % long(n))];
        // The ends continue straight on, mirrored, so the curve leaves them heading at their neighbour.
        if (i < 0) return 2.f * points[0] - points[1];
        // With the last two points at x = 3 and x = 4, the point made up beyond them is at x = 5.
        if (i >= long(n)) return 2.f * points[n - 1] - points[n - 2];
        return points[size_t(i)];
    };
    const long segments = closed ? long(n) : long(n) - 1;
    std::vector<glm::vec3> out;
    out.reserve(size_t(segments * samplesPerSegment + 1));
    for (long s = 0; s < segments; ++s) {
        out.push_back(at(s));
        // Starts at 1 because the segment's first point has just been added as it is; its end is
        // added by the next segment or after the loop.
        for (int k = 1; k < samplesPerSegment; ++k)
            out.push_back(
                CatmullRomPoint(at(s - 1), at(s), at(s + 1), at(s + 2), float(k) / float(samplesPerSegment), alpha));
    }
    // For an open path this is the last point; for a closed one the index wraps round to the
    // first.
    out.push_back(at(segments));
    return out;
}

// t is not clamped, so values outside 0 to 1 continue the curve beyond its end points.
glm::vec3 BezierPoint(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3) {
    const float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The result is not normalised: at t = 0 it is three times the step from p0 to p1, and zero when
// those two coincide.
glm::vec3 BezierTangent(float t, const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3) {
    const float u = 1 - t;
    return 3 * u * u * (p1 - p0) + 6 * u * t * (p2 - p1) + 3 * t * t * (p3 - p2);
}

// Points (0,0,0), (3,0,0) and (3,4,0) give the distances 0, 3 and 7. The loop reads points_, as
// the parameter has been moved from.
Polyline::Polyline(std::vector<glm::vec3> points) : points_(std::move(points)) {
    along_.reserve(points_.size());
    float total = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += glm::distance(points_[i - 1], points_[i]);
        along_.push_back(total);
    }
}

// Needs at least two points, which callers check first. With distances 0, 3 and 7, a distance of 5
// gives segment 1, and exactly 3 gives segment 0, the one ending there.
size_t Polyline::SegmentAt(float distance) const {
    // The segment whose end is the first at or past the distance.
    const auto it = std::lower_bound(along_.begin() + 1, along_.end(), distance);
    return std::min(size_t(it - along_.begin()), along_.size() - 1) - 1;
}

glm::vec3 Polyline::PointAt(float distance) const {
    if (points_.empty()) return glm::vec3(0);
    if (points_.size() == 1 || distance <= 0) return points_.front();
    if (distance >= Length()) return points_.back();
    const size_t i = SegmentAt(distance);
    const float span = along_[i + 1] - along_[i];
    // With distances 0, 3 and 7, a distance of 5 lies in segment 1 at (5 - 3) / 4 = 0.5.
    const float t = span > 0 ? (distance - along_[i]) / span : 0;
    return glm::mix(points_[i], points_[i + 1], t);
}

float Polyline::IndexAt(float distance) const {
    if (points_.size() < 2 || distance <= 0) return 0;
    if (distance >= Length()) return float(points_.size() - 1);
    const size_t i = SegmentAt(distance);
    const float span = along_[i + 1] - along_[i];
    return float(i) + (span > 0 ? (distance - along_[i]) / span : 0);
}

glm::vec3 Polyline::DirectionAt(float distance) const {
    if (points_.size() < 2 || !(Length() > 0)) return glm::vec3(0);
    // At a corner the way on counts: the segment that starts at or before the distance and ends past it.
    const auto it = std::upper_bound(along_.begin(), along_.end(), std::clamp(distance, 0.f, Length()));
    size_t i = std::min(size_t(it - along_.begin()), along_.size() - 1);
    i = i > 0 ? i - 1 : 0;
    if (i + 1 >= points_.size()) i = points_.size() - 2;
    // Skip repeated points: they have no direction.
    while (i + 1 < points_.size() && along_[i + 1] - along_[i] <= 0) ++i;
    if (i + 1 >= points_.size()) return glm::vec3(0);
    return glm::normalize(points_[i + 1] - points_[i]);
}

}  // namespace engine::path
