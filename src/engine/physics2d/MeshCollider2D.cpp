/*
 * Turns each usable triangle of the mesh into a three-corner piece, keeping x and y and adding the
 * collider's offset.
 */
#include "engine/physics2d/MeshCollider2D.h"

#include <cmath>

#include "engine/data/Type.h"

namespace engine::physics2d {
namespace {
constexpr float kMinArea = 1e-8f;  // slivers a physics engine cannot hold
}

void MeshCollider2D::Describe(engine::Type<MeshCollider2D>& type) { type.Base<Collider2D>(); }

std::vector<ShapePiece> MeshCollider2D::Pieces() const {
    std::vector<ShapePiece> out;
    if (!mesh) return out;
    const auto& v = mesh->vertices;
    // Leftover indices that make no whole triangle are ignored: 7 indices give two triangles.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3) {
        const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        if (a >= v.size() || b >= v.size() || c >= v.size()) continue;
        const glm::vec2 p0(v[a]), p1(v[b]), p2(v[c]);
        const float area = 0.5f * std::abs((p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y));
        // The absolute area lets either winding through; the negated test also drops a NaN area.
        if (!(area > kMinArea)) continue;
        ShapePiece piece;
        piece.points = {p0 + offset, p1 + offset, p2 + offset};
        out.push_back(std::move(piece));
    }
    return out;
}

}  // namespace engine::physics2d
