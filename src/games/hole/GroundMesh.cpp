/*
 * Holds one piece of ground as two meshes, one drawn and one for collision. Awake creates both
 * empty and hands them to the renderer and the collider, Init sets the material, and Set refills
 * them in place as often as the shape changes. SetTextureSquare has to come before Set, because
 * texture coordinates are computed during the refill.
 */
#include "games/hole/GroundMesh.h"

#include "engine/scene/Object.h"

namespace Gulpfield3D {

void GroundMesh::Describe(engine::Type<GroundMesh>& type) {
    type.Field("meshRenderer", &GroundMesh::meshRenderer).Field("meshCollider", &GroundMesh::meshCollider);
}

std::shared_ptr<engine::render3d::Mesh> AddDrawnMesh(engine::Object& object,
                                                     engine::Handle<engine::render3d::MeshRenderer3D>& renderer) {
    auto& drawn = object.AddComponent<engine::render3d::MeshRenderer3D>();
    drawn.castShadows = false;
    renderer = engine::Handle<engine::render3d::MeshRenderer3D>(drawn);
    // Renderer and caller share this one mesh, so filling the returned pointer changes what is
    // drawn.
    drawn.mesh = std::make_shared<engine::render3d::Mesh>();
    drawn.mesh->name = object.Name();
    return drawn.mesh;
}

void GroundMesh::Awake() {
    engine::Object& o = GetObject();
    mesh = AddDrawnMesh(o, meshRenderer);
    colliderMesh = std::make_shared<engine::render3d::Mesh>();
    auto& collider = o.AddComponent<engine::physics3d::MeshCollider>();
    collider.mesh = colliderMesh;
    meshCollider = engine::Handle<engine::physics3d::MeshCollider>(collider);
    o.SetLayer(kLayer);
}

void GroundMesh::Init(bool /*dynamic*/, const engine::render3d::Material& material) {
    meshRenderer->SetMaterial(0, material);
}

ColliderShape GroundMesh::ColliderFor(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& triangles) {
    ColliderShape shape;
    const auto n = uint32_t(vertices.size());
    shape.vertices = vertices;
    // The floor copies follow the top vertices in the same order, so the twin of vertex i is
    // always i + n.
    for (const glm::vec3& v : vertices) shape.vertices.push_back(v + glm::vec3(0, -kColliderDepth, 0));
    shape.triangles = triangles;
    for (uint32_t i : triangles) shape.triangles.push_back(i + n);
    for (uint32_t i = 0; i < n; ++i) {
        // Each wall joins a vertex to the one before it, and vertex 0 to the last. A quad has n =
        // 4, so i = 0 gives a = 3 and the triangles 3, 7, 4 and 3, 4, 0.
        const uint32_t a = i == 0 ? n - 1 : i - 1;
        for (uint32_t k : {a, a + n, i + n, a, i + n, i}) shape.triangles.push_back(k);
    }
    return shape;
}

void GroundMesh::Set(const std::vector<glm::vec3>& vertices, const std::vector<uint32_t>& triangles) {
    // The lawn faces up, and its picture spans the ground's square whatever piece of it this is.
    engine::render3d::Mesh& m = *mesh;
    m.positions = vertices;
    m.normals.assign(vertices.size(), glm::vec3(0, 1, 0));
    m.uv0.clear();
    const glm::vec2 span = textureMax_ - textureMin_;
    // Over a square from -15 to 15, x = 0 maps to 0.5 and x = 115 on the frame to about 4.33. The
    // square needs a width and depth above zero, as span is the divisor.
    for (const glm::vec3& v : vertices) m.uv0.push_back((glm::vec2(v.x, v.z) - textureMin_) / span);
    m.tangents.clear();
    m.uv1.clear();
    m.submeshes.assign(1, triangles);
    // Announced only once all arrays agree on the new vertex count.
    m.Changed();

    ColliderShape shape = ColliderFor(vertices, triangles);
    engine::render3d::Mesh& c = *colliderMesh;
    c.positions = std::move(shape.vertices);
    c.submeshes.assign(1, std::move(shape.triangles));
    c.Changed();  // the collider builds itself again from it before the next step or query
}

}  // namespace Gulpfield3D
