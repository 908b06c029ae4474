#pragma once
// A 2D collider whose shape is a generated mesh's triangles (dug earth, drawn shapes).

#include <memory>

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Mesh.h"

namespace engine::physics2d {

/// Each triangle of the mesh becomes a convex piece, in the collider's local space; the outline follows the mesh
/// as it is rebuilt. An empty mesh (or none) collides with nothing.
class MeshCollider2D : public Collider2D {
public:
    static void Describe(engine::Type<MeshCollider2D>& type);
    std::vector<ShapePiece> Pieces() const override;
    std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine::physics2d
