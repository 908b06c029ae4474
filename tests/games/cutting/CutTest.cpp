// The slicer: ear clipping fills any simple outline exactly, and a cut through a cube, a sphere and a modelled
// pear leaves two closed pieces whose caps face outwards and whose volumes add up to the whole.

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numbers>

#include "games/cutting/Geometry.h"
#include "games/cutting/MeshExtensions.h"

namespace cuttingtest {
namespace cuttest {
namespace {

using CuttingGame::Extensions::Plane;
using CuttingGame::Objects::MeshMaker;
namespace Geometry = CuttingGame::Extensions::MathExtensions::Geometry;
namespace Cutting = CuttingGame::Extensions::MeshExtensions;

// The fixtures put every triangle in submesh 0, so a piece with a cap has exactly two submeshes
// and one without a cap has only the first.
constexpr int kInside = 1;  // the submesh the caps go in

// Meshes ---------------------------------------------------------------------------------------------------------

/// Adds a triangle facing outwards (counter-clockwise seen from outside), with flat attributes.
void Face(MeshMaker& m, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    // The corners must not coincide or lie on one line: the cross product would then be zero and
    // normalising it gives NaN. Each call also adds three vertices of its own, so neighbouring
    // faces share positions but never indices.
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    // The tangent runs from a to b, the direction in which u grows from 0 to 1 in the texture
    // coordinates given below.
    const glm::vec4 t(glm::normalize(b - a), 1);
    const int i = m.AddValues(a, {0, 0}, n, t), j = m.AddValues(b, {1, 0}, n, t), k = m.AddValues(c, {0, 1}, n, t);
    m.AddTriangle(i, j, k, 0);
}

// A cube of side 1 about the origin. Six quads of two triangles, each with its own three corners,
// make the 36 vertices that the missed-cut test counts.
MeshMaker Cube() {
    MeshMaker m;
    const float h = 0.5f;
    const glm::vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                            {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    // The order within a quad decides which way it faces. For 0, 3, 2 the edges are (0, 1, 0) and
    // (1, 1, 0), whose cross product is (0, 0, -1), outwards from the -z side.
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {0, 4, 7, 3}};
    for (const auto& q : quads) {
        Face(m, p[q[0]], p[q[1]], p[q[2]]);
        Face(m, p[q[0]], p[q[2]], p[q[3]]);
    }
    return m;
}

/// A closed surface of revolution about y from a profile of (radius, height) running from pole to pole.
MeshMaker Lathe(const std::vector<glm::vec2>& profile, int segments) {
    MeshMaker m;
    // The modulo puts the last column exactly on the first; cos and sin of a full turn would be
    // off by rounding. With the minus on z, faces point outwards as long as the profile climbs in
    // y, so a descending profile would turn the surface inside out.
    auto at = [&](size_t ring, int s) {
        const float a = 2 * std::numbers::pi_v<float> * float(s % segments) / float(segments);
        return glm::vec3(profile[ring].x * std::cos(a), profile[ring].y, -profile[ring].x * std::sin(a));
    };
    for (size_t r = 0; r + 1 < profile.size(); ++r)
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 a = at(r, s), b = at(r, s + 1), c = at(r + 1, s + 1), d = at(r + 1, s);
            // At a pole the whole ring is one point. With radius 0 below, a and b coincide; with
            // radius 0 above, c and d do. The triangle holding both would have no area and no
            // normal, so a band touching a pole gets one triangle per segment instead of two.
            if (profile[r].x > 0) Face(m, a, b, d);
            if (profile[r + 1].x > 0) Face(m, b, c, d);
        }
    return m;
}

MeshMaker Sphere() {
    std::vector<glm::vec2> profile;
    for (int i = 0; i <= 8; ++i) {
        const float a = std::numbers::pi_v<float> * float(i) / 8;
        // Both poles get a radius of exactly 0, which Lathe compares against; the sine of a float
        // pi is not quite 0. The negated cosine makes the heights climb from -1 to 1, with ring 4
        // at the equator.
        profile.emplace_back(i == 0 || i == 8 ? 0.f : std::sin(a), -std::cos(a));
    }
    return Lathe(profile, 16);
}

MeshMaker Pear() {
    // The side bends inwards at the ring of radius 0.45, so a cut along the axis has an outline
    // that is not convex.
    return Lathe(
        {{0, -1}, {0.5f, -0.9f}, {0.8f, -0.5f}, {0.7f, 0}, {0.45f, 0.4f}, {0.35f, 0.8f}, {0.1f, 1.1f}, {0, 1.15f}}, 12);
}

// What a piece must be -------------------------------------------------------------------------------------------

float Volume(const MeshMaker& m) {
    // Sums the signed volumes of the tetrahedra between the origin and each triangle: corners (1,
    // 0, 0), (0, 1, 0), (0, 0, 1) add 1 here, a sixth after the division. The sum means a volume
    // only for a closed surface, and it is negative if the faces point inwards.
    float v = 0;
    for (const auto& list : m.Submeshes)
        for (size_t i = 0; i + 2 < list.size(); i += 3)
            v += glm::dot(m.Vertices[size_t(list[i])],
                          glm::cross(m.Vertices[size_t(list[i + 1])], m.Vertices[size_t(list[i + 2])]));
    return v / 6;
}

/// Every edge, its ends welded by position, is shared by exactly two triangles. Triangles with two ends welded
/// together have no edges of their own and are left out; flat ones with three distinct corners count.
std::string OpenEdges(const MeshMaker& m) {
    // Welding is by distance because triangles that meet still have separate vertices. The first
    // point found within 1e-4 gives the number, so details finer than that vanish.
    std::vector<glm::vec3> welded;
    auto id = [&](glm::vec3 p) {
        for (size_t i = 0; i < welded.size(); ++i)
            if (glm::distance(welded[i], p) < 1e-4f) return int(i);
        welded.push_back(p);
        return int(welded.size() - 1);
    };
    std::map<std::pair<int, int>, int> edges;
    for (const auto& list : m.Submeshes)
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            const int c[3] = {id(m.Vertices[size_t(list[i])]), id(m.Vertices[size_t(list[i + 1])]),
                              id(m.Vertices[size_t(list[i + 2])])};
            // Corners numbered 4, 4, 7 would count edge 4-4 once and 4-7 twice, and a closed mesh
            // would be reported as open.
            if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2]) continue;
            // Neighbouring triangles run along their common edge in opposite directions; minmax
            // gives both the same key.
            for (int k = 0; k < 3; ++k) ++edges[std::minmax(c[k], c[(k + 1) % 3])];
        }
    std::string open;
    // An entry such as "3-7x1 " names an edge with only one triangle, a hole; a count above 2
    // means surfaces overlap or meet there. An empty string means closed.
    for (const auto& [edge, count] : edges)
        if (count != 2)
            open += std::to_string(edge.first) + "-" + std::to_string(edge.second) + "x" + std::to_string(count) + " ";
    return open;
}

TEST(Slicer, CutsLeaveTwoClosedPiecesCappedOutwardsThatAddUpToTheWhole) {
    const glm::vec3 tilted = glm::normalize(glm::vec3(1, 2, 3));
    struct Case {
        const char* name;
        MeshMaker mesh;
        Plane blade;
    };
    // A plane holds the points where dot(normal, p) + distance is 0, so -0.1 along x cuts at x =
    // 0.1. Several cases run exactly through vertices: the tilted one has x + 2y + 3z = 0, which
    // the corners (0.5, 0.5, -0.5) and (-0.5, -0.5, 0.5) satisfy.
    const Case cases[] = {
        {"cube through a face", Cube(), {{1, 0, 0}, -0.1f}},
        {"cube through an edge", Cube(), {glm::normalize(glm::vec3(1, 1, 0)), 0}},
        {"cube through two corners", Cube(), {tilted, 0}},
        {"sphere through its equator's corners", Sphere(), {{0, 1, 0}, 0}},
        {"sphere through faces", Sphere(), {glm::normalize(glm::vec3(0.3f, 1, -0.2f)), 0.31f}},
        {"pear through its waist", Pear(), {glm::normalize(glm::vec3(0.2f, 1, 0.1f)), -0.05f}},
        {"pear lengthways", Pear(), {{0, 0, 1}, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float whole = Volume(c.mesh);
        // A failed ASSERT leaves the whole test, later cases included. Volume needs a closed mesh,
        // so this comes before its result is relied on.
        ASSERT_EQ("", OpenEdges(c.mesh)) << "the fixture itself is closed";
        ASSERT_GT(whole, 0) << "and faces outwards";
        auto [left, right] = Cutting::Cut(c.mesh, c.blade, kInside, {});
        EXPECT_EQ("", OpenEdges(left));
        EXPECT_EQ("", OpenEdges(right));
        EXPECT_GT(Volume(left), 0) << "faces point outwards";
        EXPECT_GT(Volume(right), 0);
        EXPECT_NEAR(whole, Volume(left) + Volume(right), 0.01f * whole);
        // These two must hold before the loop below indexes the cap's submesh.
        ASSERT_EQ(2u, left.Submeshes.size());
        ASSERT_EQ(2u, right.Submeshes.size());
        // The left piece lies on the negative side of the plane, so its cap looks along the normal
        // and the right one's looks against it.
        for (auto [piece, facing] : {std::pair(&left, c.blade.normal), std::pair(&right, -c.blade.normal)}) {
            const auto& cap = piece->Submeshes[kInside];
            EXPECT_FALSE(cap.empty());
            for (size_t i = 0; i + 2 < cap.size(); i += 3) {
                const glm::vec3 a = piece->Vertices[size_t(cap[i])], b = piece->Vertices[size_t(cap[i + 1])],
                                d = piece->Vertices[size_t(cap[i + 2])];
                // The cross product is left unnormalised so that a flat cap triangle gives about
                // 0, which the small negative tolerance lets through.
                EXPECT_GE(glm::dot(glm::cross(b - a, d - a), facing), -1e-6f) << "a cap faces out of its piece";
                EXPECT_EQ(facing, piece->Normals[size_t(cap[i])]);
                EXPECT_TRUE(std::isfinite(piece->Tangents[size_t(cap[i])].x)) << "no undefined tangent";
            }
            for (int index : cap) EXPECT_NEAR(0, c.blade.SignedDistance(piece->Vertices[size_t(index)]), 1e-4f);
        }
    }
}

TEST(Slicer, APlaneThatMissesLeavesOnePieceWholeAndTheOtherEmpty) {
    // This plane is at y = -5, so the whole cube is on its positive side and goes to the right
    // piece.
    auto [left, right] = Cutting::Cut(Cube(), {{0, 1, 0}, 5}, kInside, {});
    EXPECT_EQ(36u, right.Vertices.size());
    EXPECT_EQ(1u, right.Submeshes.size()) << "no cap";
    EXPECT_TRUE(left.Vertices.empty());
    EXPECT_TRUE(left.Submeshes.empty() || left.Submeshes[0].empty());
}

TEST(Slicer, ADrawableMeshIsCutIntoTwoNamedMeshesWithEveryAttribute) {
    engine::render3d::Mesh food;
    const MeshMaker cube = Cube();
    food.positions = cube.Vertices;
    food.normals = cube.Normals;
    food.uv0 = cube.Uvs;
    food.tangents = cube.Tangents;
    for (const auto& list : cube.Submeshes) food.submeshes.emplace_back(list.begin(), list.end());
    food.Changed();
    auto [left, right] = Cutting::Cut(food, {{0, 0, 1}, 0.2f}, kInside, {});
    EXPECT_EQ("Split Mesh Left", left->name);
    EXPECT_EQ("Split Mesh Right", right->name);
    for (const auto* piece : {left.get(), right.get()}) {
        EXPECT_EQ(piece->positions.size(), piece->tangents.size());
        // Only uv0 was filled in the food; the pieces carry the same coordinates in both sets.
        EXPECT_EQ(piece->uv0, piece->uv1);
        EXPECT_EQ(2u, piece->submeshes.size());
    }
    // The cut is at z = -0.2; both bounds leave 0.01 for rounding.
    EXPECT_LT(left->BoundsMax().z, -0.19f);
    EXPECT_GT(right->BoundsMin().z, -0.21f);

    food.tangents.clear();  // a mesh without every attribute cannot be cut
    food.Changed();
    EXPECT_THROW(Cutting::Cut(food, {{0, 0, 1}, 0.2f}, kInside, {}), std::out_of_range);
}

TEST(Slicer, ACancelledCutHandsBackNothing) {
    engine::CancellationToken token;
    token.Cancel();
    EXPECT_THROW(Cutting::Cut(Sphere(), {}, kInside, token), engine::Cancelled);
    // The exception comes from the call itself, before there is a task to wait on.
    EXPECT_THROW(Cutting::CutTaskAsync(Sphere(), {}, kInside, token), engine::Cancelled) << "fails before starting";
    engine::CancellationToken later;
    // Four triangles per segment make 16384, so that the cut is still running when the token is
    // cancelled. Had it finished first, get would return the pieces and the test would fail.
    auto task = Cutting::CutTaskAsync(Lathe({{0, -1}, {1, -0.5f}, {1, 0.5f}, {0, 1}}, 4096), {}, kInside, later);
    later.Cancel();
    EXPECT_THROW(task.get(), engine::Cancelled);
    auto expired = engine::CancellationToken::Until(engine::CancellationToken::Clock::now());
    EXPECT_THROW(Cutting::Cut(Cube(), {}, kInside, expired), engine::Cancelled) << "past its deadline";
}

TEST(Slicer, AFlatCapTriangleGetsAFiniteTangentSquareToItsNormal) {
    glm::vec4 t[3];
    const glm::vec3 n(0, 1, 0);
    // Positions and texture coordinates both lie on a line, so the texture determinant is 1 * 0 -
    // 2 * 0 = 0 and dividing by it would give no finite tangent.
    Cutting::GetTangentsForTriangle(t[0], t[1], t[2], {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0}, {1, 0}, {2, 0}, n, n, n);
    for (const auto& tangent : t) {
        EXPECT_TRUE(std::isfinite(tangent.x) && std::isfinite(tangent.y) && std::isfinite(tangent.z));
        EXPECT_NEAR(1, glm::length(glm::vec3(tangent)), 1e-5f);
        EXPECT_NEAR(0, glm::dot(glm::vec3(tangent), n), 1e-5f);
    }
}

// Ear clipping -----------------------------------------------------------------------------------------------------

float TriangleArea(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return 0.5f * Geometry::Cross(b - a, c - a); }

TEST(EarClipping, FillsConvexConcaveAndCollinearOutlinesInBothWindingsWithNoGapOrOverlap) {
    const std::vector<std::vector<glm::vec2>> outlines = {
        {{0, 0}, {1, 0}, {1, 1}, {0, 1}},                                  // square
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},                  // L
        {{0, 0}, {4, 0}, {4, 3}, {2, 1}, {0, 3}},                          // notch
        {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}},  // square with points along its sides
        {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {3, 2}, {3, 3}, {0, 3}},  // C
    };
    for (auto outline : outlines)
        for (int winding = 0; winding < 2; ++winding) {
            // The outlines are listed counter-clockwise. The second pass reverses the loop's own
            // copy, and the indices returned refer to that reversed order.
            if (winding) std::reverse(outline.begin(), outline.end());
            const auto triangles = Geometry::TriangulateNonConvexPolygon(outline, {});
            // Clipping n corners leaves n - 2 triangles, points along a straight side included:
            // the L has 6 corners, so 4 triangles and 12 indices.
            ASSERT_EQ(3 * (outline.size() - 2), triangles.size());
            float covered = 0;
            for (size_t i = 0; i < triangles.size(); i += 3) {
                const float signedArea = TriangleArea(outline[size_t(triangles[i])], outline[size_t(triangles[i + 1])],
                                                      outline[size_t(triangles[i + 2])]);
                EXPECT_LE(signedArea, 1e-6f) << "every ear turns clockwise or is flat";
                covered -= signedArea;
            }
            // All one way round and inside: their areas add up to the outline's only without a gap or an overlap.
            EXPECT_NEAR(std::abs(Geometry::GetPolygonSignedArea(outline)), covered, 1e-5f);
        }
}

TEST(EarClipping, TheWorkedExamplesAndThePointTest) {
    using V = std::vector<int>;
    // The exact order is pinned here, so another equally valid filling would fail. A
    // counter-clockwise outline is walked from its last point backwards, a clockwise one forwards.
    EXPECT_EQ((V{3, 2, 1, 3, 1, 0}), Geometry::TriangulateNonConvexPolygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}));
    EXPECT_EQ((V{0, 1, 2, 0, 2, 3}), Geometry::TriangulateNonConvexPolygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, {}));
    // After ear 5, 4, 3 the corner at 3 is the L's inner one and cannot be clipped, so 3, 2, 1
    // goes next. Then 5, 3, 1 lies on one line and has no area. The areas 0.5 + 0.5 + 0 + 2 make
    // the L's 3.
    EXPECT_EQ((V{5, 4, 3, 3, 2, 1, 5, 3, 1, 5, 1, 0}),
              Geometry::TriangulateNonConvexPolygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, {}));
    EXPECT_EQ((V{2, 1, 0}), Geometry::TriangulateNonConvexPolygon({{0, 0}, {1, 0}, {0, 1}}, {}));
    // Counter-clockwise is negative here, the opposite sign to TriangleArea above.
    EXPECT_FLOAT_EQ(-1, Geometry::GetPolygonSignedArea({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
    const std::vector<glm::vec2> clockwise = {{0, 0}, {0, 1}, {1, 0}};
    EXPECT_TRUE(Geometry::IsPolygonClockwiseOrientated(clockwise));
    EXPECT_TRUE(Geometry::IsPointInPolygon(clockwise, {0.2f, 0.2f}));
    EXPECT_FALSE(Geometry::IsPointInPolygon(clockwise, {2, 2}));
    EXPECT_FALSE(Geometry::IsPointInPolygon(clockwise, {0, 0.5f})) << "on an edge of a clockwise outline: outside";
    EXPECT_TRUE(Geometry::IsPointInPolygon({{0, 0}, {1, 0}, {0, 1}}, {0, 0.5f})) << "counter-clockwise: inside";
    engine::CancellationToken token;
    token.Cancel();
    EXPECT_THROW(Geometry::TriangulateNonConvexPolygonAsync(clockwise, token), engine::Cancelled);
}

}  // namespace
}  // namespace cuttest
}  // namespace cuttingtest
