#include "engine/render3d/MeshPass.h"

#include <memory>
#include <vector>

#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/gfx/LitRenderer.h"
#include "engine/render3d/Light.h"
#include "engine/render3d/MeshPassState.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "platform/Log.h"

namespace engine::render3d {
namespace {

MeshPassState& State() { return *Services::Get().meshPass; }

int MaterialIndex(std::vector<gfx::LitMaterial>& materials, const gfx::LitMaterial& m) {
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i] == m) return int(i);
    materials.push_back(m);
    return int(materials.size() - 1);
}

}  // namespace

int MeshPass::LastDrawCalls() { return State().drawCalls; }

void MeshPass::Draw(gfx::Renderer&, glm::ivec2 framebuffer) {
    const auto cameras = Camera::Views3D();
    if (cameras.empty()) return;
    MeshPassState& s = State();
    if (!s.lit.Ready()) {
        std::string error;
        if (!s.lit.Init(&error)) {
            if (!s.failed) platform::Warning("3D drawing is off: {}", error);
            s.failed = true;
            return;
        }
    }
    s.items.clear();
    s.materials.clear();
    for (MeshRenderer3D* r : MeshRenderer3D::All()) {
        const Mesh* mesh = r->CurrentMesh();
        if (!mesh || r->color.a <= 0) continue;
        const gfx::GpuMesh& gpu = mesh->Gpu();
        const glm::mat4& model = r->GetTransform().LocalToWorld();
        for (int sub = 0; sub < int(mesh->submeshes.size()); ++sub) {
            if (mesh->submeshes[size_t(sub)].empty()) continue;
            const int material = MaterialIndex(s.materials, r->MaterialOf(sub).ToLit(r->color, r->receiveShadows));
            s.items.push_back({&gpu, sub, material, r->castShadows, model});
        }
    }
    const gfx::LitLight light = Light::Shading(Light::Main());
    s.lit.Prepare(s.items, s.materials);
    s.lit.DrawShadows(light);
    // The frame began cleared to the first camera's background, depth included: no need to clear twice.
    const Camera* first = Camera::First();
    bool fresh = true;
    for (Camera* camera : cameras) {
        gfx::LitView view;
        view.viewProjection = camera->ViewProjection();
        view.eye = camera->GetTransform().Position();
        view.forward = camera->GetTransform().Forward();
        view.orthographic = camera->projection == Projection::Orthographic;
        view.clearColor = camera->clearFlags == ClearFlags::Color && !(fresh && camera == first);
        view.clearDepth = camera->clearFlags != ClearFlags::Nothing && !fresh;
        fresh = false;
        view.background = camera->background;
        view.fogStart = camera->fogStart;
        view.fogEnd = camera->fogEnd;
        s.lit.DrawView(view, light, framebuffer);
    }
    s.drawCalls = s.lit.DrawCalls();
}

}  // namespace engine::render3d
