/*
 * Ties each component class to the text name it is registered under. Nothing is registered until
 * Register is called.
 */
#include "engine/paint/PaintModule.h"

#include "engine/data/Type.h"
#include "engine/paint/PaintSurface.h"
#include "engine/paint/ScratchCover.h"
#include "engine/path/Path.h"
#include "engine/path/PathFollower.h"
#include "engine/path/PathMesh.h"
#include "engine/physics2d/MeshCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ScrollSnap.h"

namespace engine::paint {

// The names all start with "Engine." even where the class sits in a nested namespace such as path
// or physics2d, so a name can't be derived from the C++ scope; keep the strings unchanged when
// moving or renaming a class.
void Register() {
    auto& registry = Registry::Instance();
    registry.Add<PaintSurface>("Engine.PaintSurface");
    registry.Add<ScratchCover>("Engine.ScratchCover");
    registry.Add<path::Path>("Engine.Path");
    registry.Add<path::PathFollower>("Engine.PathFollower");
    registry.Add<path::PathMesh>("Engine.PathMesh");
    registry.Add<LineRenderer>("Engine.LineRenderer");
    registry.Add<MeshRenderer>("Engine.MeshRenderer");
    registry.Add<physics2d::MeshCollider2D>("Engine.MeshCollider2D");
    registry.Add<ScrollSnap>("Engine.ScrollSnap");
}

}  // namespace engine::paint
