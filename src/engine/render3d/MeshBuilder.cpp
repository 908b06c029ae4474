/*
 * Builds parametric shapes by reducing most of them to a profile or an outline and sweeping that
 * into strips of triangles. Sphere, Cylinder, Capsule and Cone only write a profile for Lathe,
 * RoundedBox writes an outline for Extrusion, and Torus hands its ring straight to Sweep. Sweep
 * and Cap emit everything through Vertex and Triangle, which apply the current pose, drop slivers
 * and fix the winding. The shapes append to the mesh's arrays without checking or publishing them,
 * so Finish has to follow the last one.
 */
#include "engine/render3d/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <stdexcept>

namespace engine::render3d {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kSamePoint = 1e-6f;
// Compared with the squared length of a cross product, so it drops triangles whose doubled area is
// under about 1e-7.
constexpr float kDegenerateArea = 1e-14f;
constexpr int kMinSegments = 3;
// Lower bound of the divisor for a miter, so an offset is at most 1 / 0.5 = 2 times the bevel.
constexpr float kMinMiter = 0.5f;  // caps how far a sharp corner's offset may reach

/// Twice the signed area of a closed outline; positive when it runs counter-clockwise.
float SignedArea(const std::vector<glm::vec2>& pts) {
    float area = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

/// Outward normal of a step along a counter-clockwise outline.
glm::vec2 Outward(glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    const float length = glm::length(d);
    // For a counter-clockwise outline the outside lies to the right of each step: going up, (0, 2)
    // gives (1, 0). A zero-length step gives a zero vector, which adds nothing when neighbouring
    // normals are summed.
    return length > 0 ? glm::vec2(d.y, -d.x) / length : glm::vec2(0);
}

float Cross2(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool InTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Points on an edge count as inside, so a vertex touching a candidate ear also blocks it.
    return Cross2(a, b, p) >= 0 && Cross2(b, c, p) >= 0 && Cross2(c, a, p) >= 0;
}

/// Ear clipping of a counter-clockwise simple polygon.
std::vector<std::array<int, 3>> Triangulate(const std::vector<glm::vec2>& pts) {
    std::vector<std::array<int, 3>> out;
    std::vector<int> left(pts.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = int(i);
    while (left.size() > 3) {
        bool clipped = false;
        for (size_t k = 0; k < left.size() && !clipped; ++k) {
            const int a = left[(k + left.size() - 1) % left.size()], b = left[k], c = left[(k + 1) % left.size()];
            // Only a strictly convex corner can be an ear; reflex and collinear corners wait until
            // clipping has changed their neighbours.
            if (Cross2(pts[a], pts[b], pts[c]) <= 0) continue;
            bool empty = true;
            for (int other : left)
                if (other != a && other != b && other != c && InTriangle(pts[other], pts[a], pts[b], pts[c])) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            out.push_back({a, b, c});
            left.erase(left.begin() + long(k));
            clipped = true;
        }
        if (!clipped) break;  // not simple: fan out what is left rather than loop
    }
    // In the usual case three corners are left and this adds the last triangle, so n points give n
    // - 2 triangles.
    for (size_t k = 1; k + 1 < left.size(); ++k) out.push_back({left[0], left[k], left[k + 1]});
    return out;
}

}  // namespace

void MeshBuilder::Submesh(int index) {
    if (index < 0) throw std::out_of_range("negative submesh");
    // Growing to index + 1 may leave empty submeshes in between; existing ones keep their
    // triangles, so a caller can return to an earlier index and add more.
    if (size_t(index) >= mesh_.submeshes.size()) mesh_.submeshes.resize(size_t(index) + 1);
    submesh_ = index;
}

uint32_t MeshBuilder::Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv0, glm::vec2 uv1) {
    // The inverse transpose keeps normals square to the surface under uneven scaling: with y
    // scaled by 2, a normal along (1, 1, 0) turns to (1, 0.5, 0). It needs a pose that can be
    // inverted.
    const glm::mat3 normalPose = glm::inverseTranspose(glm::mat3(pose_));
    mesh_.positions.push_back(glm::vec3(pose_ * glm::vec4(position, 1)));
    const glm::vec3 n = normalPose * normal;
    const float length = glm::length(n);
    mesh_.normals.push_back(length > 0 ? n / length : glm::vec3(0, 1, 0));
    mesh_.uv0.push_back(uv0);
    mesh_.uv1.push_back(uv1);
    return uint32_t(mesh_.positions.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = mesh_.positions;
    const auto& n = mesh_.normals;
    const glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
    // Strips rely on this: where a profile touches the axis, the columns meet in one point and
    // half of each quad has no area.
    if (glm::dot(face, face) < kDegenerateArea) return;
    // Submesh 0 is current from the start without having been created, so the first triangle may
    // have to make room for it.
    if (submesh_ >= int(mesh_.submeshes.size())) mesh_.submeshes.resize(size_t(submesh_) + 1);
    auto& out = mesh_.submeshes[size_t(submesh_)];
    // Left-handed with clockwise fronts: a front face's normal is cross(b - a, c - a).
    if (glm::dot(face, n[a] + n[b] + n[c]) < 0) std::swap(b, c);
    out.insert(out.end(), {a, b, c});
}

void MeshBuilder::Sweep(const std::vector<glm::vec2>& columns, const std::vector<glm::vec2>& columnNormals,
                        bool latheMode, const std::vector<std::vector<Ring>>& runs, glm::vec2 uvMin, glm::vec2 uvSize) {
    const size_t count = columns.size();
    for (const auto& run : runs) {
        // Each run starts its own vertices. Rings repeated at a crease are therefore not shared,
        // and both sides keep their own normal.
        const uint32_t base = uint32_t(mesh_.positions.size());
        for (size_t i = 0; i < count; ++i) {
            const glm::vec2 m = columnNormals[i];
            for (const Ring& ring : run) {
                // Lathes turn the profile about the axis; extrusions push it out from the outline.
                const glm::vec2 xz = latheMode ? m * ring.point.x : columns[i] + m * ring.point.x;
                // An extrusion's column normals are miters and can be longer than 1; that length
                // belongs in the position only, so it is taken out here.
                const glm::vec2 unit = glm::length(m) > 0 ? glm::normalize(m) : glm::vec2(0);
                const glm::vec3 normal{unit.x * ring.normal.x, ring.normal.y, unit.y * ring.normal.x};
                Vertex({xz.x, ring.point.y, xz.y}, normal, (xz - uvMin) / uvSize,
                       {float(i) / float(count - 1), ring.along});
            }
        }
        const uint32_t rows = uint32_t(run.size());
        for (uint32_t i = 0; i + 1 < count; ++i)
            for (uint32_t j = 0; j + 1 < rows; ++j) {
                // Vertices are stored column by column, so the next ring is one index further and
                // the next column is `rows` further. With base 0 and 4 rows, quad i = 1, j = 2 has
                // a = 6 and b = 10, and uses 6, 7, 10 and 11.
                const uint32_t a = base + i * rows + j, b = base + (i + 1) * rows + j;
                Triangle(a, b, b + 1);
                Triangle(a, b + 1, a + 1);
            }
    }
}

void MeshBuilder::Cap(const std::vector<glm::vec2>& outline, float height, bool up, glm::vec2 uvMin, glm::vec2 uvSize) {
    const uint32_t base = uint32_t(mesh_.positions.size());
    // The cap gets its own vertices with a straight up or down normal rather than sharing the
    // wall's. Its second UV is 0 at the bottom and 1 at the top, matching the ends of the wall.
    for (glm::vec2 p : outline) Vertex({p.x, height, p.y}, {0, up ? 1 : -1, 0}, (p - uvMin) / uvSize, {0, up});
    for (auto [a, b, c] : Triangulate(outline)) Triangle(base + uint32_t(a), base + uint32_t(b), base + uint32_t(c));
}

namespace {

/// Splits a profile at repeated points into smooth runs, with outward normals and the distance along it.
std::vector<std::vector<glm::vec2>> SplitAtCreases(const std::vector<glm::vec2>& pts) {
    std::vector<std::vector<glm::vec2>> runs(1);
    for (size_t i = 0; i < pts.size(); ++i) {
        // The repeated point ends one run and begins the next, so both contain it. A cylinder's
        // six points become three runs of two: bottom, side and top.
        if (i > 0 && glm::length(pts[i] - pts[i - 1]) < kSamePoint) runs.emplace_back();
        runs.back().push_back(pts[i]);
    }
    // A run of one point spans no surface, as when a point is given three times in a row.
    std::erase_if(runs, [](const auto& run) { return run.size() < 2; });
    return runs;
}

}  // namespace

void MeshBuilder::Lathe(std::span<const glm::vec2> profile, int segments) {
    if (profile.size() < 2) throw std::invalid_argument("a lathe profile needs two points or more");
    segments = std::max(segments, kMinSegments);
    std::vector<glm::vec2> pts(profile.begin(), profile.end());
    // Closed along the axis, the profile should run counter-clockwise in (radius, height).
    std::vector<glm::vec2> closed = pts;
    closed.push_back({0, pts.back().y});
    closed.push_back({0, pts.front().y});
    // Outward depends on this direction. A profile going from the bottom centre out, up and back
    // to the axis is already counter-clockwise and stays as it is.
    if (SignedArea(closed) < 0) std::reverse(pts.begin(), pts.end());
    float total = 0, radius = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (i) total += glm::length(pts[i] - pts[i - 1]);
        radius = std::max(radius, std::abs(pts[i].x));
    }
    if (radius <= 0) throw std::invalid_argument("a lathe profile must leave the axis");
    std::vector<std::vector<Ring>> runs;
    float along = 0;
    for (const auto& run : SplitAtCreases(pts)) {
        std::vector<Ring>& rings = runs.emplace_back();
        for (size_t j = 0; j < run.size(); ++j) {
            // Inside a run the two neighbouring steps are averaged for smooth shading; at its ends
            // only one step counts, which gives creases their sharp edge.
            glm::vec2 n(0);
            if (j > 0) n += Outward(run[j - 1], run[j]);
            if (j + 1 < run.size()) n += Outward(run[j], run[j + 1]);
            if (j > 0) along += glm::length(run[j] - run[j - 1]);
            rings.push_back(
                {run[j], glm::length(n) > 0 ? glm::normalize(n) : glm::vec2(0, 1), total > 0 ? along / total : 0});
        }
    }
    std::vector<glm::vec2> columns;
    for (int i = 0; i <= segments; ++i) {
        // The modulo makes the last column land exactly on the first, closing the surface without
        // a rounding gap. It stays a separate column because UV1 runs from 0 to 1 around the
        // shape.
        const float a = 2 * kPi * float(i % segments) / float(segments);
        columns.push_back({std::cos(a), std::sin(a)});
    }
    Sweep(columns, columns, true, runs, glm::vec2(-radius), glm::vec2(2 * radius));
}

void MeshBuilder::Extrusion(std::span<const glm::vec2> outline, float height, float bevel, int bevelSteps) {
    std::vector<glm::vec2> pts(outline.begin(), outline.end());
    // The outline is closed implicitly, so a last point equal to the first would add an edge of no
    // length.
    if (pts.size() > 1 && glm::length(pts.back() - pts.front()) < kSamePoint) pts.pop_back();
    if (pts.size() < 3) throw std::invalid_argument("an extrusion outline needs three points or more");
    if (height <= 0) throw std::invalid_argument("an extrusion needs a height");
    if (SignedArea(pts) < 0) std::reverse(pts.begin(), pts.end());
    const size_t n = pts.size();
    // Beyond half the height the bottom and top roundings would overlap.
    bevel = std::clamp(bevel, 0.0f, height / 2);
    bevelSteps = std::max(bevelSteps, 1);
    std::vector<glm::vec2> normals(n), miters(n);
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2 before = Outward(pts[(i + n - 1) % n], pts[i]), after = Outward(pts[i], pts[(i + 1) % n]);
        const glm::vec2 sum = before + after;
        normals[i] = glm::length(sum) > 0 ? glm::normalize(sum) : after;
        // Stretches the corner normal so that both adjoining edges move by the full bevel. At a
        // right angle the dot product is about 0.707 and the miter about 1.414 long, so a bevel of
        // 0.1 shifts the corner by 0.1 along each edge.
        miters[i] = normals[i] / std::max(glm::dot(normals[i], after), kMinMiter);
    }
    std::vector<Ring> rings;
    if (bevel > 0) {
        // The lower quarter circle runs from (-bevel, 0), facing down, to (0, bevel), facing
        // outward; the loop after it mirrors that at the top. The straight wall is the strip
        // between the two.
        for (int k = 0; k <= bevelSteps; ++k) {
            const float a = kPi / 2 * (float(k) / float(bevelSteps) - 1);
            rings.push_back(
                {{-bevel + bevel * std::cos(a), bevel + bevel * std::sin(a)}, {std::cos(a), std::sin(a)}, 0});
        }
        for (int k = 0; k <= bevelSteps; ++k) {
            const float a = kPi / 2 * float(k) / float(bevelSteps);
            rings.push_back(
                {{-bevel + bevel * std::cos(a), height - bevel + bevel * std::sin(a)}, {std::cos(a), std::sin(a)}, 0});
        }
    } else {
        rings.push_back({{0, 0}, {1, 0}, 0});
        rings.push_back({{0, height}, {1, 0}, 1});
    }
    for (size_t j = 0; j < rings.size(); ++j) rings[j].along = float(j) / float(rings.size() - 1);
    glm::vec2 lo = pts[0], hi = pts[0];
    for (glm::vec2 p : pts) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    // The floor keeps the UV division finite for an outline with no extent on one axis.
    const glm::vec2 size = glm::max(hi - lo, glm::vec2(kSamePoint));
    // Columns carry the miter for positions; the sweep takes their direction for the normals.
    std::vector<glm::vec2> columns(pts), offsets(miters);
    // Repeating the first column closes the wall and lets UV1 reach 1 there.
    columns.push_back(pts[0]);
    offsets.push_back(miters[0]);
    Sweep(columns, offsets, false, {rings}, lo, size);
    std::vector<glm::vec2> inset(n);
    // Moves the outline in by the same miters as the outermost rings, so the cap's edge coincides
    // with the start and end of the wall.
    for (size_t i = 0; i < n; ++i) inset[i] = pts[i] - miters[i] * bevel;
    Cap(inset, 0, false, lo, size);
    Cap(inset, height, true, lo, size);
}

void MeshBuilder::RoundedBox(glm::vec3 size, float radius, int segments) {
    const float smallest = std::min({size.x, size.y, size.z});
    if (smallest <= 0) throw std::invalid_argument("a rounded box needs a positive size");
    // A box with no rounding at all would be shaded as if it were round: keep a sliver.
    constexpr float kMinRounding = 0.02f;
    // For a 1 x 2 x 3 box the radius is held between 0.02 and 0.5.
    const float r = std::clamp(radius, smallest * kMinRounding, smallest / 2);
    segments = std::max(segments, 1);
    std::vector<glm::vec2> outline;
    const glm::vec2 inner{size.x / 2 - r, size.z / 2 - r};
    const glm::vec2 corners[4] = {{inner.x, inner.y}, {-inner.x, inner.y}, {-inner.x, -inner.y}, {inner.x, -inner.y}};
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k <= segments; ++k) {
            const float a = kPi / 2 * (float(c) + float(k) / float(segments));
            const glm::vec2 p = corners[c] + r * glm::vec2(std::cos(a), std::sin(a));
            // At the largest radius a side can shrink to nothing, and neighbouring corner arcs
            // then meet in the same point.
            if (outline.empty() || glm::length(p - outline.back()) > kSamePoint) outline.push_back(p);
        }
    const glm::mat4 saved = pose_;
    // Extrusion builds from 0 upward, so the box is lowered by half its height to centre it.
    // Multiplying on the right applies the shift before the caller's pose.
    pose_ = pose_ * glm::translate(glm::mat4(1), {0, -size.y / 2, 0});
    Extrusion(outline, size.y, r, segments);
    pose_ = saved;
}

void MeshBuilder::Sphere(float radius, int segments) {
    segments = std::max(segments, kMinSegments * 2);
    std::vector<glm::vec2> profile;
    const int rows = segments / 2;
    for (int k = 0; k <= rows; ++k) {
        const float a = kPi * (float(k) / float(rows) - 0.5f);
        // The poles are set to exactly 0 because a float cosine at a quarter turn leaves a small
        // remainder, which would open a tiny hole.
        profile.push_back({k == 0 || k == rows ? 0 : radius * std::cos(a), radius * std::sin(a)});
    }
    Lathe(profile, segments);
}

void MeshBuilder::Cylinder(float radius, float height, int segments) {
    const float h = height / 2;
    // The doubled rim points are creases that keep the flat ends from being shaded into the side.
    const glm::vec2 profile[] = {{0, -h}, {radius, -h}, {radius, -h}, {radius, h}, {radius, h}, {0, h}};
    Lathe(profile, segments);
}

void MeshBuilder::Capsule(float radius, float height, int segments) {
    segments = std::max(segments, kMinSegments * 2);
    // Half the length of the straight part: radius 0.5 and height 2 give 0.5, so the ends reach -1
    // and 1. A height of twice the radius or less leaves a sphere.
    const float straight = std::max(height / 2 - radius, 0.0f);
    const int rows = segments / 4 + 1;
    std::vector<glm::vec2> profile;
    for (int k = 0; k <= rows; ++k) {
        const float a = kPi / 2 * (float(k) / float(rows) - 1);
        profile.push_back({k == 0 ? 0 : radius * std::cos(a), -straight + radius * std::sin(a)});
    }
    for (int k = 0; k <= rows; ++k) {
        const float a = kPi / 2 * float(k) / float(rows);
        profile.push_back({k == rows ? 0 : radius * std::cos(a), straight + radius * std::sin(a)});
    }
    Lathe(profile, segments);
}

void MeshBuilder::Cone(float radius, float height, int segments) {
    const float h = height / 2;
    // Only the base rim is a crease. The side takes the slope's normal: radius 1 and height 2 give
    // about (0.89, 0.45) outward and up.
    const glm::vec2 profile[] = {{0, -h}, {radius, -h}, {radius, -h}, {0, h}};
    Lathe(profile, segments);
}

void MeshBuilder::Torus(float radius, float tube, int segments) {
    segments = std::max(segments, kMinSegments);
    const int around = std::max(segments / 2, kMinSegments);
    // The tube's section is a closed loop away from the axis, so it skips Lathe and its closing
    // along the axis, and supplies exact circle normals instead.
    std::vector<Ring> ring;
    for (int k = 0; k <= around; ++k) {
        const float a = 2 * kPi * float(k % around) / float(around);
        const glm::vec2 n{std::cos(a), std::sin(a)};
        ring.push_back({glm::vec2(radius, 0) + tube * n, n, float(k) / float(around)});
    }
    std::vector<glm::vec2> columns;
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * kPi * float(i % segments) / float(segments);
        columns.push_back({std::cos(a), std::sin(a)});
    }
    const float outer = radius + tube;
    Sweep(columns, columns, true, {ring}, glm::vec2(-outer), glm::vec2(2 * outer));
}

}  // namespace engine::render3d
