#pragma once
// A flat strip built along a path, such as a drawn road: pieces of a set length, each an object of its own with its
// mesh and a box collider, rebuilt as the path grows.

#include <vector>

#include "engine/data/Type.h"
#include "engine/path/Path.h"
#include "engine/render3d/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::path {

/// Follows its path's Version: after a change the strip is laid again at the end of the frame, each piece an
/// object under `parent` (its own object when none) that sits on the path at the piece's middle facing the way on.
/// A piece is `width` across and `pieceLength` along, the last one taking what is left (merged into the one before
/// when under half a piece); its mesh lies `lift` above the path along the path's up, with u running 0 to 1 from
/// the left edge to the right and v 0 to 1 along the piece, so a texture shows once a piece. Its box collider lies
/// under the path, `colliderDrop` below it and `colliderHeight` deep, so a ray onto the ground it was drawn on still
/// meets the ground first. Pieces whose shape did not change keep their mesh; pieces destroyed by others are made
/// again, and a path cleared leaves none. With a `pieceTemplate` each piece is a copy of it (shown, whatever the
/// template's own state), which gets the renderer and the box when it has none of its own.
class PathMesh : public Component {
public:
    static void Describe(Type<PathMesh>& type) {
        type.Field("path", &PathMesh::path)
            .Field("parent", &PathMesh::parent)
            .Field("pieceTemplate", &PathMesh::pieceTemplate)
            .Field("width", &PathMesh::width)
            .Field("pieceLength", &PathMesh::pieceLength)
            .Field("lift", &PathMesh::lift)
            .Field("materials", &PathMesh::materials)
            .Field("colliderHeight", &PathMesh::colliderHeight)
            .Field("colliderDrop", &PathMesh::colliderDrop)
            .Operation("Rebuild", &PathMesh::Rebuild);
    }

    /// Lays the strip now, whatever the path's version.
    void Rebuild();
    /// The live pieces, from the path's start to its end.
    std::vector<Object*> Pieces() const;

    Handle<Path> path;
    Handle<Transform> parent;
    Handle<Object> pieceTemplate;
    float width = 1;
    float pieceLength = 1;
    float lift = 0.02f;
    std::vector<render3d::Material> materials;  // none: the piece template's own
    float colliderHeight = 0.2f;
    float colliderDrop = 0;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Object& PieceObject(size_t index, Transform& under);

    unsigned builtVersion_ = 0;
    std::vector<Handle<Object>> pieces_;
};

}  // namespace engine::path
