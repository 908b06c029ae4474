/*
 * Decides which mesh and materials a renderer shows, blends its shapes on the CPU and works out
 * where it lies in the world and on screen. Enabled renderers sit in a list held by the engine's
 * services, which All exposes. CurrentMesh is the centre: drawing, bounds and visibility go
 * through it, so they agree on the blended surface. It caches the blend and rebuilds it when the
 * source, its version or the weights change.
 */
#include "engine/render3d/MeshRenderer3D.h"

#include <cmath>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Services.h"
#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace engine::render3d {
namespace {

constexpr float kFullWeight = 100;

std::vector<MeshRenderer3D*>& LiveRenderers() { return *Services::Get().meshes; }

void Forget(MeshRenderer3D* renderer) {
    // Tolerates services that are already gone, since a renderer may be destroyed after them.
    if (Services* services = Services::Find(); services && services->meshes) std::erase(*services->meshes, renderer);
}

}  // namespace

void MeshRenderer3D::Describe(engine::Type<MeshRenderer3D>& type) {
    type.Field("model", &MeshRenderer3D::model)
        .Field("materials", &MeshRenderer3D::materials)
        .Field("color", &MeshRenderer3D::color)
        .Field("castShadows", &MeshRenderer3D::castShadows)
        .Field("receiveShadows", &MeshRenderer3D::receiveShadows)
        .Field("blendShapeWeights", &MeshRenderer3D::blendShapeWeights)
        .Field("extraBounds", &MeshRenderer3D::extraBounds);
}

const std::vector<MeshRenderer3D*>& MeshRenderer3D::All() { return LiveRenderers(); }

void MeshRenderer3D::OnEnable() {
    // Enabling twice must not list a renderer twice, or it would be drawn twice.
    if (std::find(LiveRenderers().begin(), LiveRenderers().end(), this) == LiveRenderers().end())
        LiveRenderers().push_back(this);
}

// Also covers a renderer destroyed while still enabled, which would otherwise leave a dangling
// pointer in the list.
MeshRenderer3D::~MeshRenderer3D() { Forget(this); }

void MeshRenderer3D::OnDisable() { Forget(this); }

const Mesh* MeshRenderer3D::Source() const {
    // A mesh set at run time takes precedence over the model's.
    if (mesh) return mesh.get();
    return model ? model->mesh.get() : nullptr;
}

const Mesh* MeshRenderer3D::CurrentMesh() const {
    const Mesh* source = Source();
    if (!source || source->blendShapes.empty()) return source;
    const size_t shapes = source->blendShapes.size();
    // One weight per shape: missing entries count as 0 and surplus ones are ignored. Clamping here
    // also covers values written straight into the public list.
    std::vector<float> weights(shapes, 0);
    for (size_t i = 0; i < shapes && i < blendShapeWeights.size(); ++i)
        weights[i] = std::clamp(blendShapeWeights[i], 0.f, kFullWeight);
    // With nothing to blend the source itself is returned, so such renderers share its GPU buffers
    // instead of making a copy.
    if (std::all_of(weights.begin(), weights.end(), [](float w) { return w == 0; })) return source;
    // The version catches edits to the source, provided its owner called Changed after them.
    if (blended_ && blendedFrom_ == source && blendedVersion_ == source->Version() && blendedWeights_ == weights)
        return blended_.get();
    // The same Mesh object is refilled on each rebuild, so a pointer returned earlier will show
    // the new shape.
    if (!blended_) blended_ = std::make_shared<Mesh>();
    Mesh& out = *blended_;
    out.positions = source->positions;
    out.normals = source->normals;
    out.tangents = source->tangents;
    out.uv0 = source->uv0;
    out.uv1 = source->uv1;
    out.submeshes = source->submeshes;
    out.name = source->name;
    for (size_t s = 0; s < shapes; ++s) {
        if (weights[s] == 0) continue;
        const BlendShape& shape = source->blendShapes[s];
        // Shapes add up independently: a weight of 25 moves a point by a quarter of its delta, so
        // (0, 4, 0) adds 1 in y, on top of what other shapes add.
        const float k = weights[s] / kFullWeight;
        for (size_t i = 0; i < out.positions.size(); ++i) out.positions[i] += shape.deltaPositions[i] * k;
        if (!out.normals.empty() && !shape.deltaNormals.empty())
            for (size_t i = 0; i < out.normals.size(); ++i) out.normals[i] += shape.deltaNormals[i] * k;
    }
    for (glm::vec3& n : out.normals)
        if (glm::dot(n, n) > 0) n = glm::normalize(n);
    if (!out.tangents.empty()) out.RecalculateTangents();  // they follow the surface as it moves
    out.Changed();
    blendedFrom_ = source;
    blendedVersion_ = source->Version();
    blendedWeights_ = std::move(weights);
    return blended_.get();
}

int MeshRenderer3D::BlendShapeCount() const {
    const Mesh* source = Source();
    return source ? int(source->blendShapes.size()) : 0;
}

float MeshRenderer3D::GetBlendShapeWeight(int index) const {
    if (index < 0 || index >= BlendShapeCount()) throw std::out_of_range("no blend shape " + std::to_string(index));
    return size_t(index) < blendShapeWeights.size() ? std::clamp(blendShapeWeights[size_t(index)], 0.f, kFullWeight)
                                                    : 0.f;
}

void MeshRenderer3D::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) throw std::out_of_range("no blend shape " + std::to_string(index));
    // Weights skipped over by the growth start at 0, so setting index 3 on an empty list makes
    // four entries.
    if (blendShapeWeights.size() <= size_t(index)) blendShapeWeights.resize(size_t(index) + 1, 0);
    blendShapeWeights[size_t(index)] = std::clamp(weight, 0.f, kFullWeight);
}

const Material& MeshRenderer3D::MaterialOf(int submesh) const {
    // Static because the function returns a reference, which has to outlive the call.
    static const Material plain;
    if (submesh < 0) return plain;
    if (size_t(submesh) < materials.size()) return materials[size_t(submesh)];
    // The model's materials apply only while the model's mesh is the one shown.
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
    // The extra size is split between both sides in local space: 2 in x moves each x face out by
    // 1.
    const glm::vec3 lo = m->BoundsMin() - extraBounds * 0.5f, hi = m->BoundsMax() + extraBounds * 0.5f;
    Bounds3D box{glm::vec3(INFINITY), glm::vec3(-INFINITY)};
    // The three bits of `corner` choose low or high per axis, so 5 means high x, low y, high z.
    // All eight are transformed because a rotation can make any of them the extreme one.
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
    // At or behind the eye the division below would blow up or mirror the point.
    if (clip.w <= 0) return std::nullopt;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Maps -1..1 to the screen size, so 0.5 on a width of 800 gives 600. The result may lie
    // outside the screen.
    return glm::vec2((ndc.x + 1) / 2 * Screen::Width(), (ndc.y + 1) / 2 * Screen::Height());
}

bool MeshRenderer3D::SeenByAnyCamera() const {
    if (!IsActiveAndEnabled()) return false;
    const auto bounds = WorldBounds();
    if (!bounds) return false;
    for (const Camera* camera : Camera::Views3D()) {
        const glm::mat4 clip = camera->ViewProjection();
        // Out of view when all eight corners lie beyond one side of the view's box in clip space.
        int beyond[6] = {0, 0, 0, 0, 0, 0};
        for (int corner = 0; corner < 8; ++corner) {
            const glm::vec3 p{corner & 1 ? bounds->max.x : bounds->min.x, corner & 2 ? bounds->max.y : bounds->min.y,
                              corner & 4 ? bounds->max.z : bounds->min.z};
            // Comparing with w instead of dividing by it keeps the test valid for corners behind
            // the eye.
            const glm::vec4 c = clip * glm::vec4(p, 1);
            beyond[0] += c.x < -c.w;
            beyond[1] += c.x > c.w;
            beyond[2] += c.y < -c.w;
            beyond[3] += c.y > c.w;
            beyond[4] += c.z < -c.w;
            beyond[5] += c.z > c.w;
        }
        // Errs towards visible: a box that is outside but not wholly beyond any single side still
        // counts as seen.
        if (std::none_of(std::begin(beyond), std::end(beyond), [](int n) { return n == 8; })) return true;
    }
    return false;
}

}  // namespace engine::render3d
