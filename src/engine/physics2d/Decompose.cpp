/*
 * Splits a polygon outline into convex pieces of limited size. DecomposeConvex first makes the
 * outline counter-clockwise and removes needless corners; an outline already convex and small
 * enough is returned whole. Otherwise EarClip cuts it into triangles, and Join merges pairs of
 * them again while the result stays convex and within kMaxPieceCorners. The helpers take a
 * positive Cross as a left turn, so they depend on the counter-clockwise order set up at the
 * start.
 */
#include "engine/physics2d/Decompose.h"

#include <algorithm>
#include <cmath>

namespace engine::physics2d {
namespace {

// Compared both with a distance, in Simplify, and with Cross, which is twice an area. It is
// absolute and does not scale with the outline.
constexpr float kEpsilon = 1e-7f;

// Twice the signed area of the triangle, positive when a, b, c turn left: (0,0), (1,0), (1,1)
// gives 1.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Expects a counter-clockwise triangle. Points on its border count as inside.
bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= -kEpsilon && Cross(b, c, p) >= -kEpsilon && Cross(c, a, p) >= -kEpsilon;
}

bool IsConvex(const std::vector<glm::vec2>& poly) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) < -kEpsilon) return false;
    return true;
}

/// Drops repeated corners and corners on a straight line between their neighbours.
void Simplify(std::vector<glm::vec2>& poly) {
    bool changed = true;
    while (changed && poly.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < poly.size() && poly.size() >= 3; ++i) {
            const size_t n = poly.size();
            glm::vec2 prev = poly[(i + n - 1) % n], cur = poly[i], next = poly[(i + 1) % n];
            if (glm::distance(prev, cur) <= kEpsilon || std::abs(Cross(prev, cur, next)) <= kEpsilon) {
                // The next corner slides into slot i and the loop steps past it, which is why
                // passes repeat until one removes nothing.
                poly.erase(poly.begin() + long(i));
                changed = true;
            }
        }
    }
}

// An ear is a left-turning corner whose triangle holds no other corner. In the L shape (0,0),
// (2,0), (2,1), (1,1), (1,2), (0,2), the corner (0,0) is refused because (1,1) lies on the border
// of its triangle, so (2,0) is clipped first.
std::vector<std::vector<glm::vec2>> EarClip(std::vector<glm::vec2> poly) {
    std::vector<std::vector<glm::vec2>> out;
    while (poly.size() > 3) {
        const size_t n = poly.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            glm::vec2 a = poly[(i + n - 1) % n], b = poly[i], c = poly[(i + 1) % n];
            if (Cross(a, b, c) <= kEpsilon) continue;  // reflex or flat corner
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                // The triangle's own corners would count as inside it.
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                if (InTriangle(poly[j], a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            poly.erase(poly.begin() + long(i));
            clipped = true;
            // The erase has made n and the indices out of date, so the search starts again on the
            // smaller polygon.
            break;
        }
        if (!clipped) break;  // not a simple polygon: keep what was clipped
    }
    if (poly.size() == 3 && Cross(poly[0], poly[1], poly[2]) > kEpsilon) out.push_back(poly);
    return out;
}

/// Joins two counter-clockwise pieces along a shared edge, when they have one.
bool Join(const std::vector<glm::vec2>& a, const std::vector<glm::vec2>& b, std::vector<glm::vec2>& joined) {
    for (size_t i = 0; i < a.size(); ++i) {
        glm::vec2 p = a[i], q = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            // Two counter-clockwise pieces run along a shared edge in opposite directions. Exact
            // comparison works because the corners are unchanged copies from the outline.
            if (b[j] != q || b[(j + 1) % b.size()] != p) continue;
            joined.clear();
            for (size_t k = 0; k <= i; ++k) joined.push_back(a[k]);
            for (size_t k = 2; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
            for (size_t k = i + 1; k < a.size(); ++k) joined.push_back(a[k]);
            return true;
        }
    }
    return false;
}

}  // namespace

// The shoelace sum: twice the area, positive for counter-clockwise outlines. A counter-clockwise
// unit square gives 2.
float SignedArea2(const std::vector<glm::vec2>& outline) {
    float sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

std::vector<std::vector<glm::vec2>> DecomposeConvex(std::vector<glm::vec2> outline) {
    if (SignedArea2(outline) < 0) std::reverse(outline.begin(), outline.end());
    Simplify(outline);
    if (outline.size() < 3 || SignedArea2(outline) <= kEpsilon) return {};
    if (IsConvex(outline) && outline.size() <= size_t(kMaxPieceCorners)) return {outline};

    auto pieces = EarClip(outline);
    bool merged = true;
    std::vector<glm::vec2> joined;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                if (!Join(pieces[i], pieces[j], joined)) continue;
                // Joining can leave flat corners at the ends of the shared edge; they are dropped
                // before the corners are counted.
                Simplify(joined);
                if (joined.size() > size_t(kMaxPieceCorners) || !IsConvex(joined)) continue;
                pieces[i] = joined;
                // j is greater than i, so the erase leaves the merged piece in place. Each merge
                // removes one piece, so the outer loop must end.
                pieces.erase(pieces.begin() + long(j));
                merged = true;
            }
    }
    return pieces;
}

}  // namespace engine::physics2d
