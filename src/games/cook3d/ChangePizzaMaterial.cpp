#include "games/cook3d/ChangePizzaMaterial.h"

#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "platform/Log.h"

namespace Cook3D {

void ChangePizzaMaterial::ChangeMaterial() {
    auto* renderer = GetObject().GetComponent<engine::render3d::MeshRenderer3D>();
    if (!renderer) {
        platform::Error("ChangePizzaMaterial on {}: no renderer", GetObject().Path());
        return;
    }
    // Only the picture changes: the dough keeps its own shine and colour.
    engine::render3d::Material material = renderer->MaterialOf(0);
    material.texture = bakedPizza.texture;
    renderer->SetMaterial(0, material);
}

}  // namespace Cook3D
