/*
 * Fills a flat outline with triangles by ear clipping. The signed area fixes the direction in
 * which the outline is walked, signed angles tell convex corners from reflex ones, and the point
 * test rejects ears that hold another corner. The async form runs the same code on a worker.
 */
#include "games/cutting/Geometry.h"

#include <algorithm>
#include <cmath>

namespace CuttingGame::Extensions::MathExtensions::Geometry {
namespace {

constexpr float kDegrees = 57.29578f;

/// The angle from e1 to e2 in degrees, negative when it turns clockwise; 0 for a vanishing edge.
float SignedAngle(glm::vec2 e1, glm::vec2 e2) {
    const float m = std::sqrt(glm::dot(e1, e1) * glm::dot(e2, e2));
    if (m < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, where acos gives NaN; the clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(e1, e2) / m, -1.f, 1.f)) * kDegrees;
    return e1.x * e2.y - e1.y * e2.x < 0 ? -angle : angle;
}

}  // namespace

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

float GetPolygonSignedArea(const std::vector<glm::vec2>& polygon) {
    float sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        // The unit square (0,0), (1,0), (1,1), (0,1) runs counter-clockwise and sums to -2, so its
        // area comes out as -1.
        sum += (a.x + b.x) * (a.y - b.y);
    }
    return 0.5f * sum;
}

bool IsPolygonClockwiseOrientated(const std::vector<glm::vec2>& polygon) { return GetPolygonSignedArea(polygon) > 0; }

bool IsPointInPolygon(const std::vector<glm::vec2>& polygon, glm::vec2 point) {
    float sum = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        sum += SignedAngle(polygon[i] - point, polygon[(i + 1) % polygon.size()] - point);
    return std::abs(sum) > 1;
}

std::vector<int> TriangulateNonConvexPolygon(const std::vector<glm::vec2>& p, const engine::CancellationToken& token) {
    const int count = int(p.size());
    const bool clockwise = GetPolygonSignedArea(p) > 0;
    std::vector<int> left(size_t(std::max(count, 0)));  // runs clockwise
    // A counter-clockwise outline is walked backwards, so the corner test below can assume
    // clockwise order; the indices still refer to the caller's points.
    for (int i = 0; i < count; ++i) left[size_t(i)] = clockwise ? i : count - 1 - i;
    std::vector<int> result;
    result.reserve(size_t(std::max(0, 3 * count - 6)));
    // A pass clips at most one ear: five points take two passes, and the three corners left over
    // make the third triangle, 9 indices in all.
    for (int pass = 0; pass < count - 3; ++pass) {
        token.ThrowIfCancellationRequested();
        if (left.empty()) continue;
        const size_t n = left.size();
        for (size_t k = 0; k < n; ++k) {
            token.ThrowIfCancellationRequested();
            const int a = left[k], b = left[(k + 1) % n], c = left[(k + 2) % n];
            // Clockwise, a corner turning the other way is reflex; a straight one is accepted.
            if (SignedAngle(p[a] - p[b], p[c] - p[b]) < 0) continue;
            const std::vector<glm::vec2> ear = {p[a], p[b], p[c]};
            bool holdsAnother = false;
            for (int l : left) {
                if (l == a || l == b || l == c) continue;
                token.ThrowIfCancellationRequested();
                if (IsPointInPolygon(ear, p[l])) {
                    holdsAnother = true;
                    break;
                }
            }
            if (holdsAnother) continue;
            result.insert(result.end(), {a, b, c});
            // Only the ear's tip b leaves the outline; a and c stay and become neighbours.
            left.erase(left.begin() + std::ptrdiff_t((k + 1) % n));
            break;
        }
    }
    if (left.size() >= 3) result.insert(result.end(), {left[0], left[1], left[2]});
    return result;
}

std::future<std::vector<int>> TriangulateNonConvexPolygonAsync(std::vector<glm::vec2> polygon,
                                                               engine::CancellationToken token) {
    return engine::RunTask(
        token, [polygon = std::move(polygon), token] { return TriangulateNonConvexPolygon(polygon, token); });
}

}  // namespace CuttingGame::Extensions::MathExtensions::Geometry
