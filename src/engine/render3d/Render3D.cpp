/*
 * Makes the 3D types known to the engine's registry under their "Engine." names, and tells content
 * how to load models and which file suffix belongs to them.
 */
#include "engine/render3d/Render3D.h"

#include "engine/data/Content.h"
#include "engine/data/Type.h"
#include "engine/render3d/DecalPainter.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/render3d/Model.h"
#include "engine/render3d/ParticleSystem3D.h"

namespace engine::render3d {

void Register() {
    auto& registry = Registry::Instance();
    registry.Add<Material>("Engine.Material");
    registry.Add<ModelPart>("Engine.ModelPart");
    registry.Add<MeshRenderer3D>("Engine.MeshRenderer3D");
    registry.Add<Light>("Engine.Light");
    registry.Add<DecalPainter>("Engine.DecalPainter");
    registry.Add<ParticleSystem3D>("Engine.ParticleSystem3D");
}

void AddAssetKinds(Content& content) {
    // The loader keeps a reference to content, not a copy, so it must not be called after that
    // content is gone.
    content.AddAssetKind<Model>(
        [&content](std::string_view name, std::string* error) { return Model::Load(content, name, error); });
    content.AddAssetFiles(std::string(Model::kSuffix), typeid(Model));
}

}  // namespace engine::render3d
