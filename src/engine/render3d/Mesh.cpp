/*
 * Checks a mesh's arrays, derives tangents from them and turns them into GPU buffers on demand.
 * Callers fill the public arrays, run RecalculateTangents if they want tangents, then call
 * Changed, which validates the arrays, refits the bounds and raises the version. Gpu compares that
 * version with the one it last uploaded, so edits made without Changed reach neither the bounds
 * nor a GPU copy that is already current.
 */
#include "engine/render3d/Mesh.h"

#include <cmath>
#include <stdexcept>

#include "engine/render/gfx/LitRenderer.h"

namespace engine::render3d {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

// The checks come before the first write, so a throw leaves the old bounds and version in place.
// An empty mesh passes, with a zero-size box at the origin, as long as no submesh holds an index.
void Mesh::Changed() {
    const size_t n = positions.size();
    auto matches = [n](size_t size) { return size == 0 || size == n; };
    if (!matches(normals.size()) || !matches(tangents.size()) || !matches(uv0.size()) || !matches(uv1.size()))
        throw std::invalid_argument("mesh normals, tangents and UVs must be empty or one per position");
    for (const auto& indices : submeshes) {
        if (indices.size() % 3 != 0) throw std::invalid_argument("mesh triangles come in index triples");
        for (uint32_t i : indices)
            if (i >= n) throw std::out_of_range("mesh index past the positions");
    }
    for (const BlendShape& shape : blendShapes)
        if (shape.deltaPositions.size() != n || !matches(shape.deltaNormals.size()))
            throw std::invalid_argument("blend shape \"" + shape.name + "\" must move every position of the mesh");
    boundsMin_ = n ? positions[0] : glm::vec3(0);
    boundsMax_ = boundsMin_;
    for (const glm::vec3& p : positions) {
        boundsMin_ = glm::min(boundsMin_, p);
        boundsMax_ = glm::max(boundsMax_, p);
    }
    ++version_;
}

namespace {

/// Any unit vector square to `n`, for a tangent that the UVs leave undefined.
glm::vec3 SquareTo(glm::vec3 n) {
    // Choosing an axis well away from n keeps the cross product from vanishing: a unit vector with
    // 0.9 or more in x has at most about 0.44 in y.
    const glm::vec3 axis = std::abs(n.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
    return glm::normalize(glm::cross(axis, n));
}

}  // namespace

void Mesh::RecalculateTangents() {
    const size_t n = positions.size();
    if (normals.size() != n || uv0.size() != n) throw std::invalid_argument("tangents need normals and UVs");
    std::vector<glm::vec3> along(n, glm::vec3(0)), across(n, glm::vec3(0));
    for (const auto& indices : submeshes)
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            if (a >= n || b >= n || c >= n) throw std::out_of_range("mesh index past the positions");
            const glm::vec3 e1 = positions[b] - positions[a], e2 = positions[c] - positions[a];
            const glm::vec2 d1 = uv0[b] - uv0[a], d2 = uv0[c] - uv0[a];
            const float det = d1.x * d2.y - d2.x * d1.y;
            if (!std::isnormal(det)) continue;  // no area in the UVs: this triangle says nothing
            const float r = 1 / det;
            // Solves for the directions in which u and v grow across the triangle. With e1 =
            // (1,0,0), e2 = (0,0,1), d1 = (1,0) and d2 = (0,1), det is 1 and s and t equal e1 and
            // e2; under a (0,1,0) normal the handedness below is then -1.
            const glm::vec3 s = (e1 * d2.y - e2 * d1.y) * r, t = (e2 * d1.x - e1 * d2.x) * r;
            for (uint32_t v : {a, b, c}) {
                along[v] += s;
                across[v] += t;
            }
        }
    tangents.resize(n);
    for (size_t v = 0; v < n; ++v) {
        const float normalLength = glm::length(normals[v]);
        const glm::vec3 normal = normalLength > 0 ? normals[v] / normalLength : glm::vec3(0, 1, 0);
        glm::vec3 t = along[v] - normal * glm::dot(normal, along[v]);
        const float length = glm::length(t);
        t = length > 1e-8f && std::isfinite(length) ? t / length : SquareTo(normal);
        tangents[v] = glm::vec4(t, glm::dot(glm::cross(normal, t), across[v]) < 0 ? -1.0f : 1.0f);
    }
}

int Mesh::BlendShapeIndex(std::string_view shape) const {
    for (size_t i = 0; i < blendShapes.size(); ++i)
        if (blendShapes[i].name == shape) return int(i);
    return -1;
}

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (const auto& indices : submeshes) count += indices.size() / 3;
    return int(count);
}

const gfx::GpuMesh& Mesh::Gpu() const {
    if (!gpu_) gpu_ = std::make_unique<gfx::GpuMesh>();
    // version_ starts at 1 and gpuVersion_ at 0, so the first call always uploads.
    if (gpuVersion_ == version_) return *gpu_;
    std::vector<gfx::LitVertex> vertices(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) {
        vertices[i].position = positions[i];
        vertices[i].normal = normals.empty() ? glm::vec3(0, 1, 0) : normals[i];
        vertices[i].uv0 = uv0.empty() ? glm::vec2(0) : uv0[i];
        vertices[i].uv1 = uv1.empty() ? glm::vec2(0) : uv1[i];
    }
    std::vector<uint32_t> indices;
    std::vector<gfx::GpuMesh::Range> ranges;
    for (const auto& sub : submeshes) {
        // An empty submesh still gets a range, which keeps range numbers equal to submesh numbers.
        // Submeshes of 6 and 3 indices give {0, 6} and {6, 3}.
        ranges.push_back({uint32_t(indices.size()), uint32_t(sub.size())});
        indices.insert(indices.end(), sub.begin(), sub.end());
    }
    gpu_->Set(std::move(vertices), std::move(indices), std::move(ranges));
    gpuVersion_ = version_;
    return *gpu_;
}

}  // namespace engine::render3d
