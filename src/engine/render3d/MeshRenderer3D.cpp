#include "engine/render3d/MeshRenderer3D.h"

#include <cmath>

#include <algorithm>

#include "engine/Services.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace engine::render3d {
namespace {

std::vector<MeshRenderer3D*>& LiveRenderers() { return *Services::Get().meshes; }

void Forget(MeshRenderer3D* renderer) {
    if (Services* services = Services::Find(); services && services->meshes) std::erase(*services->meshes, renderer);
}

}  // namespace

void MeshRenderer3D::Describe(engine::Type<MeshRenderer3D>& type) {
    type.Field("model", &MeshRenderer3D::model)
        .Field("materials", &MeshRenderer3D::materials)
        .Field("color", &MeshRenderer3D::color)
        .Field("castShadows", &MeshRenderer3D::castShadows)
        .Field("receiveShadows", &MeshRenderer3D::receiveShadows);
}

const std::vector<MeshRenderer3D*>& MeshRenderer3D::All() { return LiveRenderers(); }

void MeshRenderer3D::OnEnable() {
    if (std::find(LiveRenderers().begin(), LiveRenderers().end(), this) == LiveRenderers().end())
        LiveRenderers().push_back(this);
}

MeshRenderer3D::~MeshRenderer3D() { Forget(this); }

void MeshRenderer3D::OnDisable() { Forget(this); }

const Mesh* MeshRenderer3D::CurrentMesh() const {
    if (mesh) return mesh.get();
    return model ? model->mesh.get() : nullptr;
}

const Material& MeshRenderer3D::MaterialOf(int submesh) const {
    static const Material plain;
    if (submesh < 0) return plain;
    if (size_t(submesh) < materials.size()) return materials[size_t(submesh)];
    if (!mesh && model && size_t(submesh) < model->materials.size()) return model->materials[size_t(submesh)];
    return plain;
}

void MeshRenderer3D::SetMaterial(int submesh, Material material) {
    if (submesh < 0) throw std::out_of_range("negative submesh");
    // Submeshes without an override of their own keep the model's material.
    while (materials.size() <= size_t(submesh)) materials.push_back(MaterialOf(int(materials.size())));
    materials[size_t(submesh)] = std::move(material);
}

std::optional<Bounds3D> MeshRenderer3D::WorldBounds() const {
    const Mesh* m = CurrentMesh();
    if (!m) return std::nullopt;
    const glm::vec3 lo = m->BoundsMin(), hi = m->BoundsMax();
    Bounds3D box{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 local(corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z);
        const glm::vec3 world = GetTransform().TransformPoint(local);
        box.min = glm::min(box.min, world);
        box.max = glm::max(box.max, world);
    }
    return box;
}

std::optional<glm::vec2> MeshRenderer3D::ScreenCenter() const {
    const Mesh* m = CurrentMesh();
    const Camera* camera = Camera::Main3D();
    if (!m || !camera) return std::nullopt;
    const glm::vec3 centre = GetTransform().TransformPoint((m->BoundsMin() + m->BoundsMax()) * 0.5f);
    const glm::vec4 clip = camera->ViewProjection() * glm::vec4(centre, 1);
    if (clip.w <= 0) return std::nullopt;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return glm::vec2((ndc.x + 1) / 2 * Screen::Width(), (ndc.y + 1) / 2 * Screen::Height());
}

}  // namespace engine::render3d
