/*
 * Lays out a square of chunks and edits them under the first touch. Awake builds, links and
 * triangulates the chunks. Each frame Update checks that the touch lies on the patch, converts it
 * to patch coordinates and passes the active stencil to EditVoxels, which applies it in each
 * chunk's own coordinates. The editor owns the stencils and hands them a changed mode or radius
 * through InitActive; Start has to run before one can be chosen.
 */
#include "BexaBase/GameTemplates/Tracing/VoxelMap.h"

#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Tracing {

void VoxelMap::Describe(engine::Type<VoxelMap>& type) {
    type.Field("_voxelGridTemplate", &VoxelMap::_voxelGridTemplate)
        .Field("Size", &VoxelMap::Size)
        .Field("ChunkResolution", &VoxelMap::ChunkResolution)
        .Field("VoxelResolution", &VoxelMap::VoxelResolution);
}

void VoxelMap::Awake() {
    // With the defaults, Size 2, ChunkResolution 2 and VoxelResolution 8, a chunk is 1 wide, a
    // sample 0.125 and HalfSize 1. Both resolutions must be above zero.
    ChunkSize = Size / float(ChunkResolution);
    VoxelSize = ChunkSize / float(VoxelResolution);
    HalfSize = Size / 2;
    Chunks.assign(size_t(ChunkResolution * ChunkResolution), {});
    if (!_voxelGridTemplate) return;
    for (int y = 0, i = 0; y < ChunkResolution; ++y)
        for (int x = 0; x < ChunkResolution; ++x, ++i) {
            auto& copy = Instantiate(*_voxelGridTemplate, &GetTransform());
            copy.SetActive(true);
            auto* chunk = copy.GetComponent<VoxelGrid>();
            if (!chunk) chunk = &copy.AddComponent<VoxelGrid>();
            chunk->Initialize(VoxelResolution, ChunkSize, this);
            copy.GetTransform().SetLocalPosition({float(x) * ChunkSize - HalfSize, float(y) * ChunkSize - HalfSize, 0});
            engine::Handle<VoxelGrid> h(chunk);
            // Links point right, up and diagonally up, so later chunks fill in earlier ones: chunk
            // 3 of a 2 by 2 patch becomes XNeighbour of 2, YNeighbour of 1 and XYNeighbour of 0.
            if (x > 0) Chunks[size_t(i - 1)]->XNeighbour = h;
            if (y > 0) {
                Chunks[size_t(i - ChunkResolution)]->YNeighbour = h;
                if (x > 0) Chunks[size_t(i - ChunkResolution - 1)]->XYNeighbour = h;
            }
            Chunks[size_t(i)] = h;
        }
    // Waits until all links exist, because border cells read the neighbours' samples.
    for (auto& c : Chunks) c->Triangulate();
    // The editor looks for this object among the colliders under the touch; the box keeps dug-out
    // places, where the chunk meshes have holes, touchable.
    auto& box = GetObject().AddComponent<engine::physics2d::BoxCollider2D>();
    box.size = {Size, Size};
    box.isTrigger = true;
}

void VoxelMap::SetTextureCoordinates(engine::Mesh& mesh, const engine::Transform& chunk) const {
    const glm::vec3 origin = GetTransform().Position();
    mesh.uv.clear();
    for (const auto& v : mesh.vertices) {
        const glm::vec3 world = chunk.TransformPoint(v);
        // One texture spans the whole patch, its origin mapping to 0.5 on both axes. The offsets
        // are in world space, so the range is 0..1 only at unit scale and without rotation.
        mesh.uv.push_back((glm::vec2(world - origin) + HalfSize) / Size);
    }
}

void VoxelMap::EditVoxels(glm::vec2 centre, VoxelStencil& stencil) {
    const float cs = ChunkSize, vs = VoxelSize, r = stencil.Radius;
    const int n = ChunkResolution;
    // One extra sample width brings in chunks whose border cells read a changed neighbour. With
    // the default sizes, centre.x 1.7 and radius 0.6875, the tool starts at 1.0125, yet 0.8875
    // selects chunk 0, whose gap cells read the sample at 1.0625.
    const int xStart = std::max(0, int((centre.x - r - vs) / cs)),
              xEnd = std::min(int((centre.x + r + vs) / cs), n - 1);
    const int yStart = std::max(0, int((centre.y - r - vs) / cs)),
              yEnd = std::min(int((centre.y + r + vs) / cs), n - 1);
    // Upper and right chunks first: the gap cells of those below and to the left read their samples.
    for (int y = yEnd; y >= yStart; --y)
        for (int x = xEnd; x >= xStart; --x) {
            stencil.SetCenter(centre.x - float(x) * cs, centre.y - float(y) * cs);
            Chunks[size_t(y * n + x)]->Apply(stencil);
        }
}

float VoxelMap::DugShare() const {
    size_t dug = 0, all = 0;
    for (const auto& c : Chunks) {
        if (!c) continue;
        for (int y = 0; y < c->VoxelResolution; ++y)
            for (int x = 0; x < c->VoxelResolution; ++x, ++all) dug += c->At(x, y).State ? 0 : 1;
    }
    // Four chunks of 64 samples with 64 dug give 0.25; without chunks the share is 0.
    return all ? float(dug) / float(all) : 0.f;
}

// Editor ----------------------------------------------------------------------------------------------------------

void VoxelEditor::Describe(engine::Type<VoxelEditor>& type) {
    type.Field("_voxelMap", &VoxelEditor::_voxelMap)
        .Field("_isErasing", &VoxelEditor::_isErasing)
        .Field("_radius", &VoxelEditor::_radius)
        .Field("_stencilIndex", &VoxelEditor::_stencilIndex)
        .Field("_isSnapping", &VoxelEditor::_isSnapping)
        .Field("_stencilVisuals", &VoxelEditor::_stencilVisuals)
        .Field("onDig", &VoxelEditor::onDig)
        .Field("onDigStart", &VoxelEditor::onDigStart)
        .Operation("SwitchStencil", &VoxelEditor::SwitchStencil)
        .Operation("SetIsErasing", &VoxelEditor::SetIsErasing)
        .Operation("SetRadius", &VoxelEditor::SetRadius);
}

// The half puts the rim between samples: _radius 5 at VoxelSize 0.125 gives 0.6875, and 0 still
// covers one sample when centred on it.
float VoxelEditor::ToolRadius() const { return (float(_radius) + 0.5f) * (_voxelMap ? _voxelMap->VoxelSize : 0.f); }

void VoxelEditor::Start() {
    _stencils.clear();
    _stencils.push_back(std::make_unique<VoxelStencil>());
    _stencils.push_back(std::make_unique<VoxelStencil_Circle>());
    SwitchStencil(_stencilIndex);
    SetIsErasing(_isErasing);
    SetRadius(_radius);
}

// Before Start there is no active stencil, so the setters only store their values and Start
// applies them.
void VoxelEditor::InitActive() {
    if (_activeStencil) _activeStencil->Initialize(_isErasing, ToolRadius());
}

void VoxelEditor::SwitchStencil(int index) {
    if (index < 0 || index >= int(_stencils.size())) {
        platform::Error("Stencil Index out of range");
        return;
    }
    _stencilIndex = index;
    _activeStencil = _stencils[size_t(index)].get();
    InitActive();
    for (auto& v : _stencilVisuals)
        if (v) v->SetActive(false);
    _activeStencilVisual =
        index < int(_stencilVisuals.size()) ? _stencilVisuals[size_t(index)] : engine::Handle<engine::Object>();
}

void VoxelEditor::SetIsErasing(bool value) {
    _isErasing = value;
    InitActive();
}

void VoxelEditor::SetRadius(int radius) {
    _radius = radius;
    InitActive();
}

void VoxelEditor::Update() {
    const auto& touches = engine::Input::Instance().Touches();
    const engine::Camera* camera = engine::Camera::Main();
    const auto hide = [this] {
        if (_activeStencilVisual) _activeStencilVisual->SetActive(false);
    };
    if (touches.empty() || !camera || !_voxelMap || !_activeStencil || touches[0].phase == engine::TouchPhase::Ended) {
        hide();
        return;
    }
    const glm::vec3 world = camera->ScreenToWorld(touches[0].position);
    bool hit = false;
    for (auto* c : engine::physics2d::Physics2D::OverlapPointAll(glm::vec2(world)))
        hit |= &c->GetObject() == &_voxelMap->GetObject();
    if (!hit) {
        hide();
        return;
    }
    if (_activeStencilVisual) _activeStencilVisual->SetActive(true);
    auto& map = *_voxelMap;
    const glm::vec3 p = map.GetTransform().InverseTransformPoint(world);
    glm::vec2 centre = glm::vec2(p) + map.HalfSize;
    // Snapping moves the centre to the middle of its sample: 0.7 / 0.125 is 5.6, cut to 5, giving
    // 0.6875.
    if (_isSnapping)
        for (int axis = 0; axis < 2; ++axis)
            centre[axis] = (float(int(centre[axis] / map.VoxelSize)) + 0.5f) * map.VoxelSize;
    map.EditVoxels(centre, *_activeStencil);
    // Raised only when the touch begins on the patch; one that slides in from outside raises just
    // onDig.
    if (touches[0].phase == engine::TouchPhase::Began) onDigStart.Raise();
    onDig.Raise();
    if (_activeStencilVisual) {
        auto& t = _activeStencilVisual->GetTransform();
        t.SetPosition(map.GetTransform().TransformPoint({centre - map.HalfSize, p.z}));
        // Scaled to the tool's diameter, 1.375 with the defaults, which suits a visual one unit
        // wide.
        t.SetLocalScale(glm::vec3(map.VoxelSize * (float(_radius) + 0.5f) * 2));
    }
}

}  // namespace BexaBase::GameTemplates::Tracing
