/*
 * Lays brush stamps out as textured quads. A polyline is split into segments, each segment into
 * evenly spaced points, and each point becomes one quad in the mesh that Current hands out.
 * Positions arrive in image pixels and are stored as shares of the image size.
 */
#include "engine/paint/StampMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::paint {

Mesh& StampMesh::Current() {
    // Four vertices make a stamp, so a mesh is full at 16384 * 4 = 65536 vertices and the next
    // stamp opens another.
    if (meshes_.empty() || meshes_.back()->vertices.size() / 4 >= kMaxStamps) {
        meshes_.push_back(std::make_shared<Mesh>());
        meshes_.back()->name = "Stamps";
    }
    return *meshes_.back();
}

void StampMesh::Add(glm::vec2 at) {
    const glm::vec2 lo = (at - stampSize_ * 0.5f) / imageSize_, hi = lo + stampSize_ / imageSize_;
    Current().AddQuad({{lo.x, hi.y, 0}, {hi.x, hi.y, 0}, {hi.x, lo.y, 0}, {lo.x, lo.y, 0}},
                      {{0, 1}, {1, 1}, {1, 0}, {0, 0}});
}

void StampMesh::AddLine(glm::vec2 a, glm::vec2 b, float spacing) {
    const float length = glm::distance(a, b);
    const float step = std::max(spacing, 1e-3f);
    // Rounding down widens the gaps to fit: length 25 at spacing 10 gives 2 stamps, at 0 and 12.5.
    const auto n = size_t(std::max(1.f, std::floor(length / step)));
    for (size_t i = 0; i < n; ++i) Add(a + (b - a) * (float(i) / float(n)));
}

void StampMesh::AddPolyline(const std::vector<glm::vec2>& points, float spacing) {
    for (size_t k = 0; k + 1 < points.size(); ++k) AddLine(points[k], points[k + 1], spacing);
}

size_t StampMesh::Stamps() const {
    size_t n = 0;
    for (const auto& m : meshes_) n += m->vertices.size() / 4;
    return n;
}

std::vector<std::shared_ptr<Mesh>> StampMesh::Take() {
    for (auto& m : meshes_) m->Changed();
    return std::exchange(meshes_, {});
}

}  // namespace engine::paint
