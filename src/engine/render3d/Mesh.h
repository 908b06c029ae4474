#pragma once
// A run-time mesh: positions, normals, tangents, two UV channels and submeshes, each drawn with its own material.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gfx {
class GpuMesh;
}

namespace engine::render3d {

/// Another shape of a mesh's surface, as the move of each of its points (and the turn of their normals) from the
/// mesh's own; a renderer mixes it in by a weight from 0 to 100.
struct BlendShape {
    std::string name;
    std::vector<glm::vec3> deltaPositions;
    std::vector<glm::vec3> deltaNormals;  // empty, or one a position
};

class Mesh {
public:
    Mesh();
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // Normals, tangents and UV channels are either empty or as long as the positions; triangles are index triples.
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents;  // direction, and the handedness of the bitangent (+1 or -1) in w
    std::vector<glm::vec2> uv0;
    std::vector<glm::vec2> uv1;
    std::vector<std::vector<uint32_t>> submeshes;
    std::vector<BlendShape> blendShapes;
    std::string name;

    /// The index of the blend shape of that name, or -1.
    int BlendShapeIndex(std::string_view shape) const;

    /// Call after filling or changing the arrays: checks them (std::invalid_argument or std::out_of_range) and
    /// lets the drawing, bounds and colliders built from this mesh follow.
    void Changed();
    /// Fills `tangents` from the positions, normals and first UV channel, so a mesh carries all four attributes;
    /// a vertex whose triangles give no direction in their UVs gets one square to its normal. Call Changed after.
    void RecalculateTangents();
    unsigned Version() const { return version_; }

    glm::vec3 BoundsMin() const { return boundsMin_; }
    glm::vec3 BoundsMax() const { return boundsMax_; }
    int TriangleCount() const;
    /// The GPU side, rebuilt after a change.
    const gfx::GpuMesh& Gpu() const;

private:
    unsigned version_ = 1;
    mutable unsigned gpuVersion_ = 0;
    mutable std::unique_ptr<gfx::GpuMesh> gpu_;
    glm::vec3 boundsMin_{0}, boundsMax_{0};
};

}  // namespace engine::render3d
