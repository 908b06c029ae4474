#pragma once
// The tube that hangs under the hole and shows its inside: a ring of the hole's radius, 20 units deep.

#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/data/Type.h"
#include "engine/render3d/Material.h"
#include "engine/render3d/Mesh.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Gulpfield3D {

class VoidMesh : public engine::Component {
public:
    static void Describe(engine::Type<VoidMesh>& type);
    ~VoidMesh() override;

    static constexpr int kLayer = 10;
    static constexpr float kDepth = 20;

    /// The void mesh made last.
    static engine::Handle<VoidMesh> instance;
    /// The texture of the current void's material: its top row at the rim, its bottom one at the tube's foot.
    static void SetTexture(std::shared_ptr<const engine::Sprite> texture);

    void Init(int holeResolution, engine::render3d::Material material);
    void OnRadiusChanged(float radius);

    engine::Handle<engine::render3d::MeshRenderer3D> meshRenderer;
    std::shared_ptr<engine::render3d::Mesh> mesh;
    std::vector<glm::vec3> refPoints;
    int pointsCount = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    int radiusListener_ = 0;
};

}  // namespace Gulpfield3D
