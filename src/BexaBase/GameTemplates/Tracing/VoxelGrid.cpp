/*
 * Turns a chunk's samples into a triangle mesh by marching squares. Apply writes the states, then
 * the crossings, then calls Triangulate, which walks the cells row by row and keeps the vertex
 * indices of the rows below and above in two caches, so that neighbouring cells share vertices.
 * Cells on the border to other chunks use shifted copies of those chunks' samples. The caches are
 * static, so triangulations must not overlap, and first row, cell rows and gap row must run in
 * that order.
 */
#include "BexaBase/GameTemplates/Tracing/VoxelGrid.h"

#include <utility>

#include "BexaBase/GameTemplates/Tracing/VoxelMap.h"
#include "engine/physics2d/MeshCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace BexaBase::GameTemplates::Tracing {

std::vector<int> VoxelGrid::_rowCacheMax, VoxelGrid::_rowCacheMin;
int VoxelGrid::_edgeCacheMax = 0, VoxelGrid::_edgeCacheMin = 0;

void VoxelGrid::Initialize(int resolution, float size, VoxelMap* map) {
    VoxelResolution = resolution;
    _gridSize = size;
    _voxelSize = size / float(resolution);
    _voxelMap = map;
    _voxels.clear();
    for (int y = 0; y < resolution; ++y)
        for (int x = 0; x < resolution; ++x) _voxels.emplace_back(x, y, _voxelSize);
    // Even slots hold corners and odd ones the crossings between them; the last two serve the
    // right neighbour's column. At resolution 8 that makes 17 slots, with 15 and 16 for the
    // neighbour.
    _rowCacheMax.assign(size_t(resolution * 2 + 1), 0);
    _rowCacheMin.assign(size_t(resolution * 2 + 1), 0);
    _mesh = std::make_shared<engine::Mesh>();
    _mesh->name = "Cell Mesh";
    if (auto* renderer = GetObject().GetComponent<engine::MeshRenderer>()) renderer->mesh = _mesh;
    if (auto* collider = GetObject().GetComponent<engine::physics2d::MeshCollider2D>()) collider->mesh = _mesh;
}

void VoxelGrid::Apply(const VoxelStencil& stencil) {
    const int r = VoxelResolution;
    const float s = _voxelSize;
    // Tools reaching in from a neighbouring chunk may start past this chunk's last sample: keep to the grid.
    const int xStart = std::min(std::max(0, int((stencil.XStart()) / s)), r - 1);
    const int xEnd = std::min(int(stencil.XEnd() / s), r - 1);
    const int yStart = std::min(std::max(0, int((stencil.YStart()) / s)), r - 1);
    const int yEnd = std::min(int(stencil.YEnd() / s), r - 1);
    for (int y = yStart; y <= yEnd; ++y)
        for (int x = xStart; x <= xEnd; ++x) stencil.Apply(At(x, y));
    SetCrossings(stencil, xStart, xEnd, yStart, yEnd);
    Triangulate();
}

void VoxelGrid::SetCrossings(const VoxelStencil& stencil, int xStart, int xEnd, int yStart, int yEnd) {
    const int r = VoxelResolution;
    bool topRow = false;
    // The last column has no right neighbour inside the chunk; At(x + 1, y) would run on into the
    // next row.
    if (xEnd == r - 1) --xEnd;
    if (yEnd == r - 1) {
        --yEnd;
        topRow = true;
    }
    // An edge is stored in its left or lower sample, so a change in column 3 also affects the
    // crossing kept in column 2.
    if (xStart > 0) --xStart;
    if (yStart > 0) --yStart;
    for (int y = yStart; y <= yEnd; ++y) {
        int x = xStart;
        for (; x <= xEnd; ++x) {
            stencil.SetHorizontalCrossing(At(x, y), At(x + 1, y));
            stencil.SetVerticalCrossing(At(x, y), At(x, y + 1));
        }
        // x is now one past the horizontal range; that column still has vertical edges to set.
        if (x < r) stencil.SetVerticalCrossing(At(x, y), At(x, y + 1));
    }
    if (topRow)
        for (int x = xStart; x <= xEnd; ++x) stencil.SetHorizontalCrossing(At(x, r - 1), At(x + 1, r - 1));
}

int VoxelGrid::Add(glm::vec2 p) {
    _mesh->vertices.emplace_back(p, 0);
    return int(_mesh->vertices.size()) - 1;
}

void VoxelGrid::Tri(int a, int b, int c) {
    _mesh->indices.insert(_mesh->indices.end(), {uint32_t(a), uint32_t(b), uint32_t(c)});
}

// An empty corner leaves an old index in its slot. TriangulateCell reads a corner only when its
// state bit is set, and a crossing only when its two ends differ.
void VoxelGrid::CacheFirstCorner(const Voxel& v) {
    if (v.State) _rowCacheMax[0] = Add(v.Position);
}

void VoxelGrid::CacheNextEdgeAndCorner(int i, const Voxel& xMin, const Voxel& xMax) {
    if (xMin.State != xMax.State) _rowCacheMax[size_t(i + 1)] = Add({xMin.XEdge, xMin.Position.y});
    if (xMax.State) _rowCacheMax[size_t(i + 2)] = Add(xMax.Position);
}

void VoxelGrid::CacheNextMiddleEdge(const Voxel& yMin, const Voxel& yMax) {
    // Must run for each cell, crossing or not: one cell's right edge is the next cell's left edge.
    _edgeCacheMin = _edgeCacheMax;
    if (yMin.State != yMax.State) _edgeCacheMax = Add({yMin.Position.x, yMin.YEdge});
}

void VoxelGrid::SwapRowCaches() { std::swap(_rowCacheMin, _rowCacheMax); }

void VoxelGrid::Triangulate() {
    if (!_mesh) return;
    _mesh->Clear();
    const size_t cache = size_t(VoxelResolution * 2 + 1);
    // Another grid with a lower resolution may have shrunk the shared caches since this one's
    // Initialize.
    if (_rowCacheMax.size() < cache) _rowCacheMax.assign(cache, 0);
    if (_rowCacheMin.size() < cache) _rowCacheMin.assign(cache, 0);
    FillFirstRowCache();
    TriangulateCellRows();
    if (YNeighbour) TriangulateGapRow();
    if (_voxelMap) _voxelMap->SetTextureCoordinates(*_mesh, GetTransform());
    _mesh->Changed();
    if (auto* collider = GetObject().GetComponent<engine::physics2d::MeshCollider2D>()) {
        // The collider is off while its mesh is replaced, and stays off when nothing solid is left
        // to give vertices.
        collider->SetEnabled(false);
        collider->mesh = _mesh;
        collider->SetEnabled(!_mesh->vertices.empty());
    }
}

void VoxelGrid::FillFirstRowCache() {
    const int r = VoxelResolution;
    CacheFirstCorner(At(0, 0));
    for (int x = 0; x < r - 1; ++x) CacheNextEdgeAndCorner(2 * x, At(x, 0), At(x + 1, 0));
    if (XNeighbour) {
        // Leaves the right neighbour's row 0 sample in _dummyX, where TriangulateCellRows expects
        // it.
        _dummyX.BecomeXDummyVoxelOf(XNeighbour->At(0, 0), _gridSize);
        CacheNextEdgeAndCorner(2 * (r - 1), At(r - 1, 0), _dummyX);
    }
}

void VoxelGrid::TriangulateCellRows() {
    const int r = VoxelResolution;
    for (int y = 0; y < r - 1; ++y) {
        // The row just built becomes the bottom of the next cells, so its vertices are reused, not
        // added twice.
        SwapRowCaches();
        CacheFirstCorner(At(0, y + 1));
        CacheNextMiddleEdge(At(0, y), At(0, y + 1));
        for (int x = 0; x < r - 1; ++x) {
            const Voxel &a = At(x, y), &b = At(x + 1, y), &c = At(x, y + 1), &d = At(x + 1, y + 1);
            CacheNextEdgeAndCorner(2 * x, c, d);
            CacheNextMiddleEdge(b, d);
            TriangulateCell(2 * x, a, b, c, d);
        }
        if (XNeighbour) {
            _dummyT.BecomeXDummyVoxelOf(XNeighbour->At(0, y + 1), _gridSize);
            // After the swap _dummyT is the lower right sample and _dummyX the upper right. The
            // last pass leaves row r - 1 in _dummyX for the corner cell of TriangulateGapRow.
            std::swap(_dummyT, _dummyX);
            CacheNextEdgeAndCorner(2 * (r - 1), At(r - 1, y + 1), _dummyX);
            CacheNextMiddleEdge(_dummyT, _dummyX);
            TriangulateCell(2 * (r - 1), At(r - 1, y), _dummyT, At(r - 1, y + 1), _dummyX);
        }
    }
}

void VoxelGrid::TriangulateGapRow() {
    const int r = VoxelResolution;
    _dummyY.BecomeYDummyVoxelOf(YNeighbour->At(0, 0), _gridSize);
    SwapRowCaches();
    CacheFirstCorner(_dummyY);
    CacheNextMiddleEdge(At(0, r - 1), _dummyY);
    for (int x = 0; x < r - 1; ++x) {
        _dummyT.BecomeYDummyVoxelOf(YNeighbour->At(x + 1, 0), _gridSize);
        // Now _dummyT is the upper left sample and _dummyY the upper right, so each neighbour
        // sample is copied once.
        std::swap(_dummyT, _dummyY);
        CacheNextEdgeAndCorner(2 * x, _dummyT, _dummyY);
        CacheNextMiddleEdge(At(x + 1, r - 1), _dummyY);
        TriangulateCell(2 * x, At(x, r - 1), At(x + 1, r - 1), _dummyT, _dummyY);
    }
    // The corner cell takes samples from three other chunks, so the right and diagonal ones must
    // be linked too.
    if (XNeighbour && XYNeighbour) {
        _dummyT.BecomeXYDummyVoxelOf(XYNeighbour->At(0, 0), _gridSize);
        CacheNextEdgeAndCorner(2 * (r - 1), _dummyY, _dummyT);
        CacheNextMiddleEdge(_dummyX, _dummyT);
        TriangulateCell(2 * (r - 1), At(r - 1, r - 1), _dummyX, _dummyY, _dummyT);
    }
}

void VoxelGrid::TriangulateCell(int i, const Voxel& a, const Voxel& b, const Voxel& c, const Voxel& d) {
    const int A = _rowCacheMin[size_t(i)], B = _rowCacheMin[size_t(i + 2)];
    const int C = _rowCacheMax[size_t(i)], D = _rowCacheMax[size_t(i + 2)];
    const int Bo = _rowCacheMin[size_t(i + 1)], To = _rowCacheMax[size_t(i + 1)];
    const int L = _edgeCacheMin, R = _edgeCacheMax;
    // One bit per solid corner: a 1, b 2, c 4, d 8. Solid a and b with c and d empty give 3, a
    // band below the line from L to R. Triangles are listed clockwise with y up, and a changed
    // case must keep that.
    const int type = (a.State ? 1 : 0) | (b.State ? 2 : 0) | (c.State ? 4 : 0) | (d.State ? 8 : 0);
    switch (type) {
        case 0:
            break;
        case 1:
            Tri(A, L, Bo);
            break;
        case 2:
            Tri(B, Bo, R);
            break;
        case 3:
            Tri(A, L, B), Tri(B, L, R);
            break;
        case 4:
            Tri(C, To, L);
            break;
        case 5:
            Tri(A, C, Bo), Tri(Bo, C, To);
            break;
        // Two solid corners on a diagonal become separate triangles with the middle left empty;
        // case 9 does the same.
        case 6:
            Tri(B, Bo, R), Tri(C, To, L);
            break;
        case 7:
            Tri(A, C, To), Tri(A, To, R), Tri(A, R, B);
            break;
        case 8:
            Tri(D, R, To);
            break;
        case 9:
            Tri(A, L, Bo), Tri(D, R, To);
            break;
        case 10:
            Tri(Bo, To, B), Tri(B, To, D);
            break;
        case 11:
            Tri(B, A, L), Tri(B, L, To), Tri(B, To, D);
            break;
        case 12:
            Tri(L, C, R), Tri(R, C, D);
            break;
        case 13:
            Tri(C, D, R), Tri(C, R, Bo), Tri(C, Bo, A);
            break;
        case 14:
            Tri(D, B, Bo), Tri(D, Bo, L), Tri(D, L, C);
            break;
        default:
            Tri(A, C, B), Tri(B, C, D);
            break;
    }
}

}  // namespace BexaBase::GameTemplates::Tracing
