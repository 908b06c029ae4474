/*
 * Splits a triangle mesh by a plane and closes both halves. The lists are copied out of the mesh
 * first, so the worker cuts data of its own; there the triangles are sorted or split, and the
 * edges left on the plane are chained into outlines, flattened and triangulated into one cap that
 * both halves share. Drawable meshes are built only after the worker is done, on the side that
 * waited for it. The token is checked throughout, so a cancelled cut leaves by an exception from
 * deep inside the loops.
 */
#include "games/cutting/MeshExtensions.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>

#include "games/cutting/Geometry.h"

namespace CuttingGame::Extensions::MeshExtensions {
namespace {

using Objects::MeshMaker;
// Being squared, it joins points less than 1e-5 units apart.
constexpr float kSamePoint = 1e-10f;  // squared distance under which two section points are one

// The tolerance grows with the values: 1000 and 1000.0005 count as equal, while against 0 only a
// number within a few of the smallest float steps does.
bool Approximately(float a, float b) {
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

// A vector too short to have a reliable direction becomes zero instead of being divided by a tiny
// length.
glm::vec3 NormalisedOrZero(glm::vec3 v) {
    const float l = glm::length(v);
    return l > 1e-5f ? v / l : glm::vec3(0);
}

/// The point where the plane crosses the edge from `from` to `to`, every attribute blended there.
int NewVertexOnEdge(MeshMaker& m, int from, int to, const Plane& blade) {
    const glm::vec3 l = m.Vertices[size_t(from)], p = m.Vertices[size_t(to)];
    const glm::vec3 dir = NormalisedOrZero(p - l);
    const float dot = glm::dot(dir, blade.normal);
    // Distance along the edge to the plane. With normal (0,1,0) and distance 0, an edge from y =
    // -1 to y = 3 gives enter 1 over length 4, so t is 0.25 and the new point lies at y = 0. An
    // edge with no direction, or one along the plane, stays at its start.
    const float enter = Approximately(dot, 0) ? 0 : (-glm::dot(blade.normal, l) - blade.distance) / dot;
    const float length = glm::length(p - l);
    // Keeps rounding from placing the new point beyond either end of the edge.
    const float t = std::clamp(length > 0 ? enter / length : 0.f, 0.f, 1.f);
    const size_t a = size_t(from), b = size_t(to);
    return m.AddValues(glm::mix(l, p, t), glm::mix(m.Uvs.at(a), m.Uvs.at(b), t),
                       glm::mix(m.Normals.at(a), m.Normals.at(b), t), glm::mix(m.Tangents.at(a), m.Tangents.at(b), t));
}

float Distance2(glm::vec3 a, glm::vec3 b) { return glm::dot(a - b, a - b); }

/// Joins the section's segments end to end into polygons; an open chain of three or more points counts too.
std::vector<std::vector<glm::vec3>> Chain(std::vector<std::pair<glm::vec3, glm::vec3>> segments,
                                          const engine::CancellationToken& token) {
    std::vector<std::vector<glm::vec3>> polygons;
    while (!segments.empty()) {
        token.ThrowIfCancellationRequested();
        std::deque<glm::vec3> chain = {segments.front().first, segments.front().second};
        segments.erase(segments.begin());
        bool closed = false;
        for (bool extended = true; extended && !closed;) {
            token.ThrowIfCancellationRequested();
            extended = false;
            // Segments have no direction, so both ends are tried against both ends of the chain.
            // A-B, C-B, C-A grows as A,B then A,B,C then A,B,C,A, and dropping the repeated front
            // leaves B,C,A.
            for (auto it = segments.begin(); it != segments.end(); ++it) {
                token.ThrowIfCancellationRequested();
                const auto [a, b] = *it;
                if (Distance2(a, chain.back()) < kSamePoint) {
                    chain.push_back(b);
                } else if (Distance2(b, chain.back()) < kSamePoint) {
                    chain.push_back(a);
                } else if (Distance2(a, chain.front()) < kSamePoint) {
                    chain.push_front(b);
                } else if (Distance2(b, chain.front()) < kSamePoint) {
                    chain.push_front(a);
                } else {
                    continue;
                }
                segments.erase(it);
                extended = true;
                // The erase has invalidated the iterator, and the chain has a new end, so the scan
                // starts over.
                break;
            }
            if (Distance2(chain.front(), chain.back()) < kSamePoint) {
                chain.pop_front();
                closed = true;
            }
        }
        if (chain.size() >= 3) polygons.emplace_back(chain.begin(), chain.end());
    }
    return polygons;
}

/// Fills one section polygon with triangles facing along the plane's normal, into submesh `submesh` of `cap`.
void Cap(MeshMaker& cap, const std::vector<glm::vec3>& points, const Plane& blade, int submesh,
         const engine::CancellationToken& token) {
    glm::vec3 centre(0);
    for (const auto& p : points) centre += p;
    centre /= float(points.size());
    const glm::vec3 n = blade.normal;
    // u and v span the cutting plane: u points from the centre to the first corner and v is u
    // cross n.
    const glm::vec3 u = NormalisedOrZero(points[0] - centre);
    const glm::vec3 v(u.y * n.z - u.z * n.y, u.z * n.x - u.x * n.z, u.x * n.y - u.y * n.x);
    std::vector<glm::vec2> flat;
    for (const auto& p : points) {
        token.ThrowIfCancellationRequested();
        // These coordinates serve both the triangulation and the texture. The centre lands on
        // (0.5, 0.5), and a corner 0.25 units along u from it on (0.5, 0.75).
        flat.emplace_back(glm::dot(p - centre, v) + 0.5f, glm::dot(p - centre, u) + 0.5f);
    }
    const std::vector<int> triangles = MathExtensions::Geometry::TriangulateNonConvexPolygon(flat, token);
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // The ear clipper's clockwise triangles face against n in these axes; swapping two corners
        // reverses the winding so that the cap faces along it.
        if (!TriangleNormalCheck(points[size_t(a)], points[size_t(b)], points[size_t(c)], n)) std::swap(a, c);
        glm::vec4 ta, tb, tc;
        GetTangentsForTriangle(ta, tb, tc, points[size_t(a)], points[size_t(b)], points[size_t(c)], flat[size_t(a)],
                               flat[size_t(b)], flat[size_t(c)], n, n, n);
        // The cap gets vertices of its own, because its normal and texture coordinates differ from
        // those of the skin at the same positions.
        const int ia = cap.AddValues(points[size_t(a)], flat[size_t(a)], n, ta);
        const int ib = cap.AddValues(points[size_t(b)], flat[size_t(b)], n, tb);
        const int ic = cap.AddValues(points[size_t(c)], flat[size_t(c)], n, tc);
        cap.AddTriangle(ia, ib, ic, submesh);
    }
}

/// A unit vector square to `normal` along `along` where it can be, else along any axis not parallel to it.
glm::vec3 Orthonormalised(glm::vec3 normal, glm::vec3 along) {
    // Takes away the part of the candidate that runs along the normal and keeps the rest if it is
    // long enough. For normal (1,0,0) and a zero `along`, the first two candidates vanish and
    // (0,1,0) is used.
    for (glm::vec3 candidate : {along, glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)}) {
        const glm::vec3 t = candidate - normal * glm::dot(normal, candidate);
        const float l = glm::length(t);
        if (l > 1e-6f && std::isfinite(l)) return t / l;
    }
    return glm::vec3(0, 0, 1);
}

}  // namespace

// The cross product gives the side the winding faces: (0,0,0), (1,0,0), (0,1,0) faces +z. A
// triangle without area gives false for any normal.
bool TriangleNormalCheck(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal) {
    return glm::dot(glm::cross(b - a, c - a), normal) > 0;
}

void GetTangentsForTriangle(glm::vec4& tangent1, glm::vec4& tangent2, glm::vec4& tangent3, glm::vec3 vertex1,
                            glm::vec3 vertex2, glm::vec3 vertex3, glm::vec2 uv1, glm::vec2 uv2, glm::vec2 uv3,
                            glm::vec3 normal1, glm::vec3 normal2, glm::vec3 normal3) {
    const glm::vec3 e1 = vertex2 - vertex1, e2 = vertex3 - vertex1;
    const float s1 = uv2.x - uv1.x, s2 = uv3.x - uv1.x, t1 = uv2.y - uv1.y, t2 = uv3.y - uv1.y;
    const float det = s1 * t2 - s2 * t1;
    // A sliver with no area in its coordinates has no tangent direction: any one square to the normal will do.
    const float r = det != 0 && std::isfinite(1 / det) ? 1 / det : 0;
    // Solves the two edges for the directions in which the texture's x and y grow. When r is 0
    // both vanish, Orthonormalised falls back to an axis and the sign in w comes out as 1.
    const glm::vec3 sdir = (e1 * t2 - e2 * t1) * r, tdir = (e2 * s1 - e1 * s2) * r;
    glm::vec4* tangents[] = {&tangent1, &tangent2, &tangent3};
    const glm::vec3 normals[] = {normal1, normal2, normal3};
    for (int k = 0; k < 3; ++k) {
        const glm::vec3 n = NormalisedOrZero(normals[k]);
        const glm::vec3 t = Orthonormalised(n, sdir);
        *tangents[k] = glm::vec4(t, glm::dot(glm::cross(n, t), tdir) < 0 ? -1.f : 1.f);
    }
}

std::pair<MeshMaker, MeshMaker> Cut(MeshMaker source, const Plane& blade, int capSubMeshIndex,
                                    const engine::CancellationToken& token) {
    token.ThrowIfCancellationRequested();
    // One list per source submesh on each side, even if it stays empty, so submesh numbers keep
    // their meaning in both pieces.
    std::vector<std::vector<int>> leftSubmeshes, rightSubmeshes;
    std::vector<std::pair<glm::vec3, glm::vec3>> segments;
    for (size_t s = 0; s < source.Submeshes.size(); ++s) {
        token.ThrowIfCancellationRequested();
        const std::vector<int> triangles = source.Submeshes[s];
        std::vector<int>& left = leftSubmeshes.emplace_back();
        std::vector<int>& right = rightSubmeshes.emplace_back();
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            token.ThrowIfCancellationRequested();
            const int t[3] = {triangles[i], triangles[i + 1], triangles[i + 2]};
            float d[3];
            for (int k = 0; k < 3; ++k) d[k] = blade.SignedDistance(source.Vertices.at(size_t(t[k])));
            // A vertex exactly on the plane counts as left. An edge lying in the plane therefore
            // adds a segment from its right-hand triangle (0, 0, 1), which is split, but none from
            // its left-hand one (0, 0, -1), which stays whole.
            const bool side[3] = {d[0] > 0, d[1] > 0, d[2] > 0};
            if (side[0] == side[1] && side[1] == side[2]) {
                (side[0] ? right : left).insert((side[0] ? right : left).end(), {t[0], t[1], t[2]});
                continue;
            }
            // The lone vertex first, the winding kept.
            const int alone = side[0] != side[1] && side[0] != side[2] ? 0 : side[1] != side[0] ? 1 : 2;
            // Stepping round the triangle from the lone vertex keeps its order: if vertex 1 is
            // alone, l, p1, p2 are vertices 1, 2, 0.
            const int l = t[alone], p1 = t[(alone + 1) % 3], p2 = t[(alone + 2) % 3];
            const int n1 = NewVertexOnEdge(source, l, p1, blade);
            const int n2 = NewVertexOnEdge(source, l, p2, blade);
            auto& lone = side[alone] ? right : left;
            auto& other = side[alone] ? left : right;
            lone.insert(lone.end(), {l, n1, n2});
            // Beyond the cut a four-sided strip n1, p1, p2, n2 remains, laid as two triangles with
            // the same winding.
            other.insert(other.end(), {n1, p1, p2, p2, n2, n1});
            // Stored as positions, not indices: two triangles that share a cut edge each add their
            // own vertex there, and only the place, within rounding, tells that they meet.
            segments.emplace_back(source.Vertices[size_t(n1)], source.Vertices[size_t(n2)]);
        }
    }
    MeshMaker cap;
    for (const auto& polygon : Chain(std::move(segments), token)) {
        token.ThrowIfCancellationRequested();
        Cap(cap, polygon, blade, capSubMeshIndex, token);
    }
    MeshMaker left = source.ExtractSubmeshes(leftSubmeshes, token);
    MeshMaker right = source.ExtractSubmeshes(rightSubmeshes, token);
    left.Add(cap, token);
    // Must follow the left piece's Add: that piece needs the cap facing along the normal, the
    // right one needs it turned round.
    cap.FlipTriangles(token);
    right.Add(cap, token);
    return {std::move(left), std::move(right)};
}

MeshMaker ToMeshMaker(const engine::render3d::Mesh& mesh) {
    MeshMaker m;
    m.Vertices = mesh.positions;
    m.Uvs = mesh.uv0;
    m.Normals = mesh.normals;
    m.Tangents = mesh.tangents;
    for (const auto& list : mesh.submeshes) m.Submeshes.emplace_back(list.begin(), list.end());
    return m;
}

namespace {

// Called only with the worker's finished result, so the drawable meshes are never built on the
// worker.
MeshPair Named(const std::pair<MeshMaker, MeshMaker>& makers) {
    MeshPair pieces{makers.first.GetMesh(), makers.second.GetMesh()};
    pieces.first->name = "Split Mesh Left";
    pieces.second->name = "Split Mesh Right";
    return pieces;
}

}  // namespace

MeshPair Cut(const engine::render3d::Mesh& mesh, const Plane& blade, int capSubMeshIndex,
             const engine::CancellationToken& token) {
    // get() blocks the calling thread until the worker ends and rethrows whatever the cut threw.
    return Named(CutTaskAsync(ToMeshMaker(mesh), blade, capSubMeshIndex, token).get());
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references could dangle at the first suspension.
engine::Routine CutRoutine(std::shared_ptr<const engine::render3d::Mesh> mesh, Plane blade,
                           std::function<void(MeshPair)> callback, int capSubMeshIndex,
                           engine::CancellationToken token) {
    using Makers = std::pair<MeshMaker, MeshMaker>;
    std::shared_ptr<std::future<Makers>> task;
    try {
        task = std::make_shared<std::future<Makers>>(CutTaskAsync(ToMeshMaker(*mesh), blade, capSubMeshIndex, token));
    } catch (const engine::Cancelled&) {
        co_return;  // called off before it began
    }
    // Named before it is awaited: see the note on capturing lambdas in Routine.h.
    engine::Routine wait =
        engine::WaitForTask<Makers>(std::move(task), [callback = std::move(callback)](Makers makers) {
            MeshPair pieces = Named(makers);
            if (callback) callback(std::move(pieces));
        });
    co_await std::move(wait);
}

std::future<std::pair<MeshMaker, MeshMaker>> CutTaskAsync(MeshMaker source, Plane blade, int capSubMeshIndex,
                                                          engine::CancellationToken token) {
    // The lambda owns the source and is mutable so that it can move it on into Cut, which adds the
    // new vertices to it. The source is used up, so the task can run only once.
    return engine::RunTask(token, [source = std::move(source), blade, capSubMeshIndex, token]() mutable {
        return Cut(std::move(source), blade, capSubMeshIndex, token);
    });
}

}  // namespace CuttingGame::Extensions::MeshExtensions
