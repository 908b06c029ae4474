/*
 * Keeps an editable mesh in plain vectors and turns it into a drawable one on request. A vertex is
 * one slot across four parallel lists that grow together through AddValues, and a triangle is
 * three indices into them, stored per submesh by AddTriangle. Extraction and merging are built on
 * those two calls and renumber the indices as they copy. The async forms run the same methods on
 * this very object without a lock, so leave the mesh alone until the future is done.
 */
#include "games/cutting/MeshMaker.h"

#include <unordered_map>

namespace CuttingGame::Objects {

int MeshMaker::AddValues(glm::vec3 vertex, glm::vec2 uv, glm::vec3 normal, glm::vec4 tangent) {
    const int index = int(Vertices.size());
    Vertices.push_back(vertex);
    Uvs.push_back(uv);
    Normals.push_back(normal);
    Tangents.push_back(tangent);
    return index;
}

// The indices are not checked here; ExtractSubmeshes throws later if one lies outside the vertex
// lists.
void MeshMaker::AddTriangle(int index1, int index2, int index3, int submesh) {
    while (int(Submeshes.size()) <= submesh) Submeshes.emplace_back();
    Submeshes[size_t(submesh)].insert(Submeshes[size_t(submesh)].end(), {index1, index2, index3});
}

void MeshMaker::FlipTriangles(const engine::CancellationToken& token) {
    for (auto& list : Submeshes)
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            token.ThrowIfCancellationRequested();
            // Swapping the outer two is enough to reverse the winding: 0, 1, 2 becomes 2, 1, 0.
            // This works in place, so a cancel midway leaves some triangles turned and others not.
            std::swap(list[i], list[i + 2]);
        }
    for (auto& n : Normals) {
        token.ThrowIfCancellationRequested();
        n = -n;
    }
}

MeshMaker MeshMaker::ExtractSubmeshes(const std::vector<std::vector<int>>& submeshes,
                                      const engine::CancellationToken& token) const {
    MeshMaker out;
    // Maps old index to new, so a vertex shared by triangles or submeshes is copied once. Lists
    // {4,7,9} and {9,7,2} give 4 to 0, 7 to 1, 9 to 2 and 2 to 3, hence triangles 0,1,2 and 2,1,3.
    std::unordered_map<int, int> moved;
    for (const auto& list : submeshes) {
        token.ThrowIfCancellationRequested();
        for (int index : list) {
            if (moved.count(index)) continue;
            token.ThrowIfCancellationRequested();
            const size_t i = size_t(index);
            moved[index] = out.AddValues(Vertices.at(i), Uvs.at(i), Normals.at(i), Tangents.at(i));
        }
    }
    for (size_t s = 0; s < submeshes.size(); ++s) {
        const auto& list = submeshes[s];
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            token.ThrowIfCancellationRequested();
            out.AddTriangle(moved[list[i]], moved[list[i + 1]], moved[list[i + 2]], int(s));
        }
    }
    return out;
}

void MeshMaker::Add(const MeshMaker& source, const engine::CancellationToken& token) {
    // Taken before anything is appended: with 10 vertices here, the source's index 3 becomes 13.
    const int offset = int(Vertices.size());
    for (size_t i = 0; i < source.Vertices.size(); ++i) {
        token.ThrowIfCancellationRequested();
        AddValues(source.Vertices[i], source.Uvs.at(i), source.Normals.at(i), source.Tangents.at(i));
    }
    for (size_t s = 0; s < source.Submeshes.size(); ++s) {
        const auto& list = source.Submeshes[s];
        for (size_t i = 0; i + 2 < list.size(); i += 3) {
            token.ThrowIfCancellationRequested();
            AddTriangle(offset + list[i], offset + list[i + 1], offset + list[i + 2], int(s));
        }
    }
}

std::future<void> MeshMaker::FlipTrianglesAsync(engine::CancellationToken token) {
    return engine::RunTask(token, [this, token] { FlipTriangles(token); });
}

std::future<MeshMaker> MeshMaker::ExtractSubmeshesAsync(std::vector<std::vector<int>> submeshes,
                                                        engine::CancellationToken token) const {
    return engine::RunTask(
        token, [this, submeshes = std::move(submeshes), token] { return ExtractSubmeshes(submeshes, token); });
}

std::future<void> MeshMaker::AddAsync(const MeshMaker& source, engine::CancellationToken token) {
    // The task keeps only the address of both meshes, so both must outlive it.
    return engine::RunTask(token, [this, &source, token] { Add(source, token); });
}

std::shared_ptr<engine::render3d::Mesh> MeshMaker::GetMesh() const {
    static unsigned made = 0;  // names only tell meshes apart when looking at them
    auto mesh = std::make_shared<engine::render3d::Mesh>();
    mesh->name = "Generated Mesh " + std::to_string(++made);
    mesh->positions = Vertices;
    mesh->normals = Normals;
    mesh->uv0 = Uvs;
    mesh->uv1 = Uvs;
    mesh->tangents = Tangents;
    for (const auto& list : Submeshes) mesh->submeshes.emplace_back(list.begin(), list.end());
    mesh->Changed();
    return mesh;
}

}  // namespace CuttingGame::Objects
