/*
 * Gathers the visible mesh renderers, their materials, the main light and the 3D cameras into flat
 * lists, then either draws them or writes them to a frame record. Draw rebuilds the lists in the
 * shared state on each pass that gets as far as gathering, and items refer to materials by index.
 * When the renderer is recording, the pass stops after describing those lists, so the lit renderer
 * is neither initialised nor used.
 */
#include "engine/render3d/MeshPass.h"

#include <memory>
#include <vector>

#include "engine/Services.h"
#include "engine/render/Camera.h"
#include "engine/render/gfx/LitRenderer.h"
#include "engine/render/gfx/Renderer.h"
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
    // A linear search lets renderers with equal settings share one entry; the index stays valid
    // until the next pass clears the list.
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i] == m) return int(i);
    materials.push_back(m);
    return int(materials.size() - 1);
}

/// Everything the pass draws from, field by field (the structures have padding).
void Record(gfx::FrameRecord& r, const MeshPassState& s, const gfx::LitLight& light) {
    // Each list is preceded by its length, so items moving between lists cannot produce the same
    // sequence. Meshes and textures are represented by their version rather than by an address.
    r.Add(s.items.size());
    for (const gfx::LitItem& item : s.items)
        r.Add(item.mesh->Version(), item.submesh, item.material, item.castShadows, item.model);
    r.Add(s.materials.size());
    for (const gfx::LitMaterial& m : s.materials)
        r.Add(m.texture ? m.texture->Version() : uint64_t(0), m.color, m.specular, m.shininess, m.wrap, m.rim,
              m.receiveShadows, m.doubleSided);
    r.Add(light.toLight, light.color, light.sky, light.ground, light.shadows, light.shadowViewProjection,
          light.shadowStrength, light.shadowSoftness);
    r.Add(s.views.size());
    for (const gfx::LitView& v : s.views)
        r.Add(v.viewProjection, v.eye, v.orthographic, v.forward, v.clearColor, v.background, v.clearDepth, v.fogStart,
              v.fogEnd);
}

}  // namespace

// Keeps the earlier count when Draw leaves early: no 3D camera, failed initialisation or a
// recorded frame.
int MeshPass::LastDrawCalls() { return State().drawCalls; }

void MeshPass::Draw(gfx::Renderer& renderer, glm::ivec2 framebuffer) {
    const auto cameras = Camera::Views3D();
    if (cameras.empty()) return;
    MeshPassState& s = State();
    gfx::FrameRecord* record = renderer.Recording();
    if (!record && !s.lit.Ready()) {
        std::string error;
        if (!s.lit.Init(&error)) {
            // Initialisation is tried again on each later pass, but the flag limits the warning to
            // one.
            if (!s.failed) platform::Warning("3D drawing is off: {}", error);
            s.failed = true;
            return;
        }
    }
    s.items.clear();
    s.materials.clear();
    for (MeshRenderer3D* r : MeshRenderer3D::All()) {
        const Mesh* mesh = r->CurrentMesh();
        // A fully transparent renderer is left out altogether, so it casts no shadow either.
        if (!mesh || r->color.a <= 0) continue;
        const gfx::GpuMesh& gpu = mesh->Gpu();
        const glm::mat4& model = r->GetTransform().LocalToWorld();
        for (int sub = 0; sub < int(mesh->submeshes.size()); ++sub) {
            // Skipping does not renumber the rest: `sub` remains the mesh's own index, which
            // selects both the GPU range and the material.
            if (mesh->submeshes[size_t(sub)].empty()) continue;
            const int material = MaterialIndex(s.materials, r->MaterialOf(sub).ToLit(r->color, r->receiveShadows));
            s.items.push_back({&gpu, sub, material, r->castShadows, model});
        }
    }
    const gfx::LitLight light = Light::Shading(Light::Main());
    // The frame began cleared to the first camera's background, depth included: no need to clear twice.
    const Camera* first = Camera::First();
    bool fresh = true;
    s.views.clear();
    for (Camera* camera : cameras) {
        gfx::LitView view;
        view.viewProjection = camera->ViewProjection();
        view.eye = camera->GetTransform().Position();
        view.forward = camera->GetTransform().Forward();
        view.orthographic = camera->projection == Projection::Orthographic;
        // If two cameras both clear to colour and the first is also Camera::First, the first
        // clears nothing and the second clears colour and depth. If the first one drawn is some
        // other camera, it clears colour but still not depth.
        view.clearColor = camera->clearFlags == ClearFlags::Color && !(fresh && camera == first);
        view.clearDepth = camera->clearFlags != ClearFlags::Nothing && !fresh;
        fresh = false;
        view.background = camera->background;
        view.fogStart = camera->fogStart;
        view.fogEnd = camera->fogEnd;
        s.views.push_back(view);
    }
    if (record) {
        Record(*record, s, light);
        return;
    }
    // Shadows are drawn once, ahead of the views, and all views use the same light.
    s.lit.Prepare(s.items, s.materials);
    s.lit.DrawShadows(light);
    for (const gfx::LitView& view : s.views) s.lit.DrawView(view, light, framebuffer);
    s.drawCalls = s.lit.DrawCalls();
}

}  // namespace engine::render3d
