/*
 * Builds an open tube below the hole and keeps it under the hole as that moves. Awake creates the
 * mesh and subscribes to radius changes; Init sets the number of ring points, builds the tube and
 * gives it its material. Every later radius change rebuilds the whole mesh, while Update only
 * moves the object. Awake must come before Init, which uses the mesh and renderer.
 */
#include "games/hole/VoidMesh.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/hole/GroundMesh.h"
#include "games/hole/PlayerBehavior.h"

namespace Gulpfield3D {

engine::Handle<VoidMesh> VoidMesh::instance;

void VoidMesh::Describe(engine::Type<VoidMesh>& type) {
    type.Field("meshRenderer", &VoidMesh::meshRenderer).Field("pointsCount", &VoidMesh::pointsCount);
}

VoidMesh::~VoidMesh() {
    // A tube that is gone hears no more of the hole.
    if (radiusListener_) PlayerBehavior::OnRadiusChanged.RemoveListener(radiusListener_);
}

void VoidMesh::Awake() {
    instance = engine::Handle<VoidMesh>(*this);
    engine::Object& o = GetObject();
    mesh = AddDrawnMesh(o, meshRenderer);
    o.SetLayer(kLayer);
    // The listener captures a bare this, so the destructor has to remove it by this id; 0 means
    // none was added.
    radiusListener_ = PlayerBehavior::OnRadiusChanged.AddListener([this](float r) { OnRadiusChanged(r); });
}

void VoidMesh::Init(int holeResolution, engine::render3d::Material material) {
    // A resolution of 5 gives 20 points. Set before the rebuild below, which reads it.
    pointsCount = 4 * holeResolution;
    OnRadiusChanged(PlayerBehavior::Radius());
    meshRenderer->SetMaterial(0, std::move(material));
}

void VoidMesh::SetTexture(std::shared_ptr<const engine::Sprite> texture) {
    // Needs a living void mesh, as the handle is used without a test.
    engine::render3d::MeshRenderer3D& renderer = *instance->meshRenderer;
    // Works on a copy, so the material's other settings are kept when it is put back.
    engine::render3d::Material material = renderer.MaterialOf(0);
    material.texture = std::move(texture);
    renderer.SetMaterial(0, std::move(material));
}

void VoidMesh::OnRadiusChanged(float radius) {
    // Before Init this is 0, and a radius change then leaves the mesh empty.
    const int c = pointsCount;
    refPoints.clear();
    for (int i = 0; i < c; ++i) {
        // Forward turned about the vertical by 360 i / c degrees, from +z towards +x.
        const float a = glm::radians(360.f * float(i) / float(c));
        // With 20 points the step is 18 degrees, so point 5 lies at 90 degrees, on +x.
        refPoints.push_back(glm::vec3(std::sin(a), 0, std::cos(a)) * radius);
    }
    engine::render3d::Mesh& m = *mesh;
    m.positions.clear();
    m.normals.clear();
    m.uv0.clear();
    for (int k = 0; k < c; ++k) {
        const glm::vec3 p = refPoints[size_t(k)];
        // A radius of 0 has no inward direction; straight up avoids the division by zero.
        const glm::vec3 in = radius != 0 ? -p / radius : glm::vec3(0, 1, 0);  // lit from the inside
        const float u = float(k) / float(c);
        // Point k becomes vertex 2k at the rim and 2k + 1 at the foot; the triangles below rely on
        // this order.
        m.positions.push_back(p);
        m.positions.push_back(p + glm::vec3(0, -kDepth, 0));
        m.normals.insert(m.normals.end(), {in, in});
        m.uv0.insert(m.uv0.end(), {glm::vec2(u, 1), glm::vec2(u, 0)});
    }
    std::vector<uint32_t> triangles;
    for (int k = 1; k < c; ++k) {
        // For k = 1, a is 1, giving triangles 1, 0, 3 and 3, 0, 2 between points 0 and 1.
        const auto a = uint32_t(2 * k - 1);
        for (uint32_t i : {a, a - 1, a + 2, a + 2, a - 1, a + 1}) triangles.push_back(i);
    }
    if (c > 0) {
        // Closes the ring from the last point to the first with the same winding: 20 points give
        // 39, 38, 1 and 1, 38, 0.
        const auto n = uint32_t(2 * c);
        for (uint32_t i : {n - 1, n - 2, 1u, 1u, n - 2, 0u}) triangles.push_back(i);
    }
    m.tangents.clear();
    m.uv1.clear();
    m.submeshes.assign(1, std::move(triangles));
    m.Changed();
}

void VoidMesh::Update() { GetTransform().SetPosition(PlayerBehavior::Position()); }

}  // namespace Gulpfield3D
