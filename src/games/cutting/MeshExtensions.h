#pragma once
// Cutting a mesh along a plane into two closed pieces: every triangle the plane crosses is split, the triangles are
// sorted to either side, and each piece is capped over the cut face in the submesh that wears the inside.

#include <functional>
#include <future>
#include <glm/glm.hpp>
#include <utility>

#include "engine/scene/Cancellation.h"
#include "games/cutting/MeshMaker.h"

namespace CuttingGame::Extensions {

/// Points p with dot(normal, p) + distance > 0 are on the positive side; `normal` has length 1.
struct Plane {
    glm::vec3 normal{0, 1, 0};
    float distance = 0;
    float SignedDistance(glm::vec3 p) const { return glm::dot(normal, p) + distance; }
};

namespace MeshExtensions {

/// The left piece (the negative side and the plane itself) and the right piece (the positive side), each capped:
/// the left cap faces along the normal, the right one against it. Throws engine::Cancelled when the token is.
std::pair<Objects::MeshMaker, Objects::MeshMaker> Cut(Objects::MeshMaker source, const Plane& blade,
                                                      int capSubMeshIndex, const engine::CancellationToken& token);
/// The same on a worker thread, after checking the token here.
std::future<std::pair<Objects::MeshMaker, Objects::MeshMaker>> CutTaskAsync(Objects::MeshMaker source, Plane blade,
                                                                            int capSubMeshIndex,
                                                                            engine::CancellationToken token);

using MeshPair = std::pair<std::shared_ptr<engine::render3d::Mesh>, std::shared_ptr<engine::render3d::Mesh>>;

/// The lists of a drawable mesh (main thread): its first texture channel, normals, tangents and submeshes.
Objects::MeshMaker ToMeshMaker(const engine::render3d::Mesh& mesh);
/// Cuts on a worker and waits for it: "Split Mesh Left" and "Split Mesh Right". A failed or cancelled cut throws.
MeshPair Cut(const engine::render3d::Mesh& mesh, const Plane& blade, int capSubMeshIndex,
             const engine::CancellationToken& token);

/// The frame-driven cut: starts the cut on a worker at once and polls it once a frame; in the first frame after it
/// has finished, hands the two meshes (named as `Cut` names them) to `callback` when set. A failed or cancelled cut
/// hands over nothing, silently. Run it as a routine of the component that waits for the pieces.
engine::Routine CutRoutine(std::shared_ptr<const engine::render3d::Mesh> mesh, Plane blade,
                           std::function<void(MeshPair)> callback, int capSubMeshIndex,
                           engine::CancellationToken token);

bool TriangleNormalCheck(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 normal);
/// Per-vertex tangents of one triangle from its positions, texture coordinates and normals; a triangle with no
/// area in its texture coordinates gets a tangent square to each normal rather than an undefined one.
void GetTangentsForTriangle(glm::vec4& tangent1, glm::vec4& tangent2, glm::vec4& tangent3, glm::vec3 vertex1,
                            glm::vec3 vertex2, glm::vec3 vertex3, glm::vec2 uv1, glm::vec2 uv2, glm::vec2 uv3,
                            glm::vec3 normal1, glm::vec3 normal2, glm::vec3 normal3);

}  // namespace MeshExtensions
}  // namespace CuttingGame::Extensions
