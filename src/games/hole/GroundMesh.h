#pragma once
// One piece of the hole game's ground: the mesh it draws and a collision mesh that stands 10 units deep under it.

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/physics3d/Collider.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Gulpfield3D {

/// The flat outline of a piece (at y 0) as walls and a floor below it, so what stands on it cannot tunnel through.
struct ColliderShape {
    std::vector<glm::vec3> vertices;
    std::vector<uint32_t> triangles;
};

/// Gives `object` a renderer that draws a mesh of its own, made empty, casting no shadow: the ground and the tube
/// are what shadows fall on and into. Returns the mesh.
std::shared_ptr<engine::render3d::Mesh> AddDrawnMesh(engine::Object& object,
                                                     engine::Handle<engine::render3d::MeshRenderer3D>& renderer);

class GroundMesh : public engine::Component {
public:
    static void Describe(engine::Type<GroundMesh>& type);

    static constexpr int kLayer = 6;
    static constexpr float kColliderDepth = 10;

    /// The piece's outline, its floor 10 below and the wall between them along the vertex sequence, closed.
    static ColliderShape ColliderFor(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& triangles);

    /// Gives the renderer `material`. `dynamic` says its meshes change every frame; the drawing and the collider take
    /// up every refill alike, so nothing more is kept for it.
    void Init(bool dynamic, const engine::render3d::Material& material);
    /// Replaces both meshes, refilling the ones it has.
    void Set(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& triangles);
    /// The square the ground's picture spans once, in (x, z): each piece's texture coordinates come from it.
    void SetTextureSquare(glm::vec2 min, glm::vec2 max) {
        textureMin_ = min;
        textureMax_ = max;
    }

    engine::Handle<engine::render3d::MeshRenderer3D> meshRenderer;
    std::shared_ptr<engine::render3d::Mesh> mesh;
    engine::Handle<engine::physics3d::MeshCollider> meshCollider;
    std::shared_ptr<engine::render3d::Mesh> colliderMesh;

protected:
    void Awake() override;

private:
    glm::vec2 textureMin_{-1}, textureMax_{1};
};

}  // namespace Gulpfield3D
