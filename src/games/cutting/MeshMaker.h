#pragma once
// An editable mesh held as lists, for cutting off the main thread: positions, texture coordinates, normals and
// tangents (one each per vertex) and one triangle list per submesh.

#include <future>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render3d/Mesh.h"
#include "engine/scene/Cancellation.h"

namespace CuttingGame::Objects {

class MeshMaker {
public:
    /// Appends one vertex and returns its index.
    int AddValues(glm::vec3 vertex, glm::vec2 uv, glm::vec3 normal, glm::vec4 tangent);
    /// Adds the triangle to `submesh`, making empty submeshes up to it as needed.
    void AddTriangle(int index1, int index2, int index3, int submesh);

    /// Reverses every triangle's winding and turns every normal round; tangents stay.
    void FlipTriangles(const engine::CancellationToken& token);
    /// A compact mesh of just the vertices the given triangle lists use, a submesh a list; empty lists at the end
    /// make no submesh.
    MeshMaker ExtractSubmeshes(const std::vector<std::vector<int>>& submeshes,
                               const engine::CancellationToken& token) const;
    /// Appends the whole of `source`, its submesh i to this mesh's submesh i.
    void Add(const MeshMaker& source, const engine::CancellationToken& token);

    // The same on a worker thread, each after checking the token here.
    std::future<void> FlipTrianglesAsync(engine::CancellationToken token);
    std::future<MeshMaker> ExtractSubmeshesAsync(std::vector<std::vector<int>> submeshes,
                                                 engine::CancellationToken token) const;
    std::future<void> AddAsync(const MeshMaker& source, engine::CancellationToken token);

    /// A drawable mesh of the lists, its texture coordinates in both channels (main thread only).
    std::shared_ptr<engine::render3d::Mesh> GetMesh() const;

    std::vector<glm::vec3> Vertices;
    std::vector<glm::vec2> Uvs;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec4> Tangents;
    std::vector<std::vector<int>> Submeshes;
};

}  // namespace CuttingGame::Objects
