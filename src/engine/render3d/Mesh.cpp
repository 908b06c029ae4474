#include "engine/render3d/Mesh.h"

#include <stdexcept>

#include "engine/render/gfx/LitRenderer.h"

namespace engine::render3d {

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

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
    boundsMin_ = n ? positions[0] : glm::vec3(0);
    boundsMax_ = boundsMin_;
    for (const glm::vec3& p : positions) {
        boundsMin_ = glm::min(boundsMin_, p);
        boundsMax_ = glm::max(boundsMax_, p);
    }
    ++version_;
}

int Mesh::TriangleCount() const {
    size_t count = 0;
    for (const auto& indices : submeshes) count += indices.size() / 3;
    return int(count);
}

const gfx::GpuMesh& Mesh::Gpu() const {
    if (!gpu_) gpu_ = std::make_unique<gfx::GpuMesh>();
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
        ranges.push_back({uint32_t(indices.size()), uint32_t(sub.size())});
        indices.insert(indices.end(), sub.begin(), sub.end());
    }
    gpu_->Set(std::move(vertices), std::move(indices), std::move(ranges));
    gpuVersion_ = version_;
    return *gpu_;
}

}  // namespace engine::render3d
