#pragma once
// A square patch of earth made of chunks, and the finger that digs it.

#include <memory>
#include <string>
#include <vector>

#include "BexaBase/GameTemplates/Tracing/Voxel.h"
#include "BexaBase/GameTemplates/Tracing/VoxelGrid.h"
#include "engine/data/Type.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::Tracing {

/// Creates and links the chunks at creation; the patch starts as solid earth.
class VoxelMap : public engine::Component {
public:
    static void Describe(engine::Type<VoxelMap>& type);

    /// Applies a tool centred on a patch point (0..Size on each axis) to every chunk it reaches.
    void EditVoxels(glm::vec2 centre, VoxelStencil& stencil);
    void SetTextureCoordinates(engine::Mesh& mesh, const engine::Transform& chunk) const;
    /// The share of samples dug out, 0..1.
    float DugShare() const;

    engine::Handle<engine::Object> _voxelGridTemplate;
    float Size = 2;
    int ChunkResolution = 2;
    int VoxelResolution = 8;
    std::vector<engine::Handle<VoxelGrid>> Chunks;
    float ChunkSize = 0, VoxelSize = 0, HalfSize = 0;

protected:
    void Awake() override;
};

/// Turns the first touch on the patch into tool applications: dig (or fill) a square or a circle under it.
class VoxelEditor : public engine::Component {
public:
    static void Describe(engine::Type<VoxelEditor>& type);

    void SwitchStencil(int index);
    void SetIsErasing(bool value);
    void SetRadius(int radius);
    float ToolRadius() const;

    engine::Handle<VoxelMap> _voxelMap;
    bool _isErasing = true;
    int _radius = 5;
    int _stencilIndex = 0;
    bool _isSnapping = false;
    std::vector<engine::Handle<engine::Object>> _stencilVisuals;
    /// Every frame that digs, and the first of each touch that does (for its sound).
    engine::EventList<> onDig, onDigStart;

protected:
    void Start() override;
    void Update() override;

private:
    void InitActive();

    std::vector<std::unique_ptr<VoxelStencil>> _stencils;
    VoxelStencil* _activeStencil = nullptr;
    engine::Handle<engine::Object> _activeStencilVisual;
};

}  // namespace BexaBase::GameTemplates::Tracing
