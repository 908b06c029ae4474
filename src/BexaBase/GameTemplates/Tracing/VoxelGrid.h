#pragma once
// One chunk of a digging patch: its samples, the outline's crossings and the mesh marching squares makes of them.

#include <memory>
#include <vector>

#include "BexaBase/GameTemplates/Tracing/Voxel.h"
#include "engine/data/Type.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::Tracing {

class VoxelMap;

/// Rebuilt whole after each edit; cells along the right and top edges read the neighbouring chunks' samples, so
/// the patch shows no seams.
class VoxelGrid : public engine::Component {
public:
    static void Describe(engine::Type<VoxelGrid>& type) { type.Field("VoxelResolution", &VoxelGrid::VoxelResolution); }

    void Initialize(int resolution, float size, VoxelMap* map);
    void Apply(const VoxelStencil& stencil);
    void Triangulate();
    const std::shared_ptr<engine::Mesh>& GetMesh() const { return _mesh; }
    Voxel& At(int x, int y) { return _voxels[size_t(y * VoxelResolution + x)]; }
    const Voxel& At(int x, int y) const { return _voxels[size_t(y * VoxelResolution + x)]; }

    int VoxelResolution = 8;
    engine::Handle<VoxelGrid> XNeighbour, YNeighbour, XYNeighbour;

private:
    void SetCrossings(const VoxelStencil& stencil, int xStart, int xEnd, int yStart, int yEnd);
    void FillFirstRowCache();
    void CacheFirstCorner(const Voxel& v);
    void CacheNextEdgeAndCorner(int i, const Voxel& xMin, const Voxel& xMax);
    void CacheNextMiddleEdge(const Voxel& yMin, const Voxel& yMax);
    void SwapRowCaches();
    void TriangulateCellRows();
    void TriangulateGapRow();
    void TriangulateCell(int i, const Voxel& a, const Voxel& b, const Voxel& c, const Voxel& d);
    int Add(glm::vec2 p);
    void Tri(int a, int b, int c);

    Voxel _dummyX, _dummyY, _dummyT;
    std::shared_ptr<engine::Mesh> _mesh;
    std::vector<Voxel> _voxels;
    float _voxelSize = 0, _gridSize = 0;
    VoxelMap* _voxelMap = nullptr;

    // Shared by all chunks: one triangulation runs at a time.
    static std::vector<int> _rowCacheMax, _rowCacheMin;
    static int _edgeCacheMax, _edgeCacheMin;
};

}  // namespace BexaBase::GameTemplates::Tracing
