/*
 * Builds a triangle mesh over the solid samples of a grid, one cell of four neighbouring samples
 * at a time. The constructor makes a fully solid grid with crossings halfway between centres;
 * callers then clear samples and move crossings, and Build reads both without altering them. Each
 * cell's four solid flags pick one of sixteen cases, and a vertex table kept for the whole build
 * lets adjoining cells reuse the same corners and crossings.
 */
#include "engine/paint/MarchingSquares.h"

#include <stdexcept>
#include <unordered_map>

namespace engine::paint {

// The size test is written as !(size > 0) so that NaN is refused too. The checks come before the
// casts to size_t, so a negative width or height never reaches the allocation.
MarchingSquares::MarchingSquares(int width, int height, float size) : width_(width), height_(height), size_(size) {
    if (width < 2 || height < 2 || !(size > 0)) throw std::invalid_argument("a marching grid needs 2 x 2 samples");
    solid_.assign(size_t(width) * size_t(height), 1);
    xCrossing_.resize(solid_.size());
    yCrossing_.resize(solid_.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With size 1, sample 0 has its centre at 0.5 and its crossing at 1.0, halfway to the
            // next centre at 1.5. The last column's x crossings and the last row's y crossings
            // exist only to keep the indexing uniform; Build never reads them.
            xCrossing_[Index(x, y)] = Center(x, y).x + size * 0.5f;
            yCrossing_[Index(x, y)] = Center(x, y).y + size * 0.5f;
        }
}

void MarchingSquares::Build(Mesh& mesh) const {
    mesh.Clear();
    // Vertices by what they stand on: a sample's centre, or the crossing on the edge right of or above a sample.
    std::unordered_map<size_t, uint32_t> made;
    auto vertex = [&](int kind, int x, int y) {
        // The kind (0 corner, 1 x crossing, 2 y crossing) takes the low two bits, so the three
        // vertices of one sample never collide. In a grid 4 wide, sample (1, 2) has index 9, and
        // its y crossing gets key 9 * 4 + 2 = 38.
        const size_t key = (Index(x, y) << 2) | size_t(kind);
        if (auto it = made.find(key); it != made.end()) return it->second;
        glm::vec2 p = Center(x, y);
        if (kind == 1) p.x = xCrossing_[Index(x, y)];
        if (kind == 2) p.y = yCrossing_[Index(x, y)];
        const auto i = uint32_t(mesh.vertices.size());
        mesh.vertices.emplace_back(p, 0);
        // Pushed in step with the vertex, so both lists share an index. In a grid 4 wide the first
        // centre gets u = 0.5 / 4 = 0.125, whatever the sample size.
        mesh.uv.push_back(p / (glm::vec2(width_, height_) * size_));
        made.emplace(key, i);
        return i;
    };
    for (int y = 0; y + 1 < height_; ++y)
        for (int x = 0; x + 1 < width_; ++x) {
            const bool a = Solid(x, y), b = Solid(x + 1, y), c = Solid(x, y + 1), d = Solid(x + 1, y + 1);
            // One bit per corner: with only the two left samples solid, a and c give 1 + 4 = 5,
            // the left part of the cell.
            const int kase = int(a) + 2 * int(b) + 4 * int(c) + 8 * int(d);
            if (kase == 0) continue;
            // Corners, then the crossings on the bottom, top, left and right edges.
            auto A = [&] { return vertex(0, x, y); };
            auto B = [&] { return vertex(0, x + 1, y); };
            auto C = [&] { return vertex(0, x, y + 1); };
            auto D = [&] { return vertex(0, x + 1, y + 1); };
            auto Bo = [&] { return vertex(1, x, y); };
            auto To = [&] { return vertex(1, x, y + 1); };
            auto L = [&] { return vertex(2, x, y); };
            auto R = [&] { return vertex(2, x + 1, y); };
            auto tri = [&](uint32_t p, uint32_t q, uint32_t r) { mesh.indices.insert(mesh.indices.end(), {p, q, r}); };
            switch (kase) {
                case 1:
                    tri(A(), L(), Bo());
                    break;
                case 2:
                    tri(B(), Bo(), R());
                    break;
                case 3:
                    tri(A(), L(), B()), tri(B(), L(), R());
                    break;
                case 4:
                    tri(C(), To(), L());
                    break;
                case 5:
                    tri(A(), C(), Bo()), tri(Bo(), C(), To());
                    break;
                case 6:
                    // Solid samples that touch only diagonally stay separate, here and in case 9:
                    // each corner gets its own triangle and the middle of the cell stays open.
                    tri(B(), Bo(), R()), tri(C(), To(), L());
                    break;
                case 7:
                    // Three solid corners leave a five-sided shape, cut as a fan from the corner
                    // opposite the empty one. Here that is A, going round C, To, R and B; cases
                    // 11, 13 and 14 are the same fan turned.
                    tri(A(), C(), To()), tri(A(), To(), R()), tri(A(), R(), B());
                    break;
                case 8:
                    tri(D(), R(), To());
                    break;
                case 9:
                    tri(A(), L(), Bo()), tri(D(), R(), To());
                    break;
                case 10:
                    tri(Bo(), To(), B()), tri(B(), To(), D());
                    break;
                case 11:
                    tri(B(), A(), L()), tri(B(), L(), To()), tri(B(), To(), D());
                    break;
                case 12:
                    tri(L(), C(), R()), tri(R(), C(), D());
                    break;
                case 13:
                    tri(C(), D(), R()), tri(C(), R(), Bo()), tri(C(), Bo(), A());
                    break;
                case 14:
                    tri(D(), B(), Bo()), tri(D(), Bo(), L()), tri(D(), L(), C());
                    break;
                case 15:
                    tri(A(), C(), B()), tri(B(), C(), D());
                    break;
                default:
                    break;
            }
        }
    mesh.Changed();
}

}  // namespace engine::paint
