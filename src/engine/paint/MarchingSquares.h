#pragma once
// Turns a grid of solid and empty samples into a mesh of the solid part, outlined through sub-sample crossings.

#include <vector>

#include "engine/render/Mesh.h"

namespace engine::paint {

/// Samples sit at the centres of `size`-wide squares, row by row from the bottom; the mesh joins their centres, so
/// the outermost half square is never covered. Where two neighbours differ the outline crosses the edge between them
/// at the stored crossing (the middle unless set), so tools can place it exactly.
class MarchingSquares {
public:
    MarchingSquares(int width, int height, float size);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Solid(int x, int y) const { return solid_[Index(x, y)] != 0; }
    void SetSolid(int x, int y, bool solid) { solid_[Index(x, y)] = solid ? 1 : 0; }
    glm::vec2 Center(int x, int y) const { return {(float(x) + 0.5f) * size_, (float(y) + 0.5f) * size_}; }
    /// Where the outline crosses the edge to the right neighbour (an x) and to the one above (a y).
    float& XCrossing(int x, int y) { return xCrossing_[Index(x, y)]; }
    float& YCrossing(int x, int y) { return yCrossing_[Index(x, y)]; }

    /// The solid part, each vertex shared by the cells around it, triangles wound clockwise seen from -z; texture
    /// coordinates span the grid's whole square.
    void Build(Mesh& mesh) const;

private:
    size_t Index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }
    int width_;
    int height_;
    float size_;
    std::vector<uint8_t> solid_;
    std::vector<float> xCrossing_, yCrossing_;
};

}  // namespace engine::paint
