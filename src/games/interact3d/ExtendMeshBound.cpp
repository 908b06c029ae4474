/*
 * Hands the configured extra size to the object's mesh renderer on Awake; later field changes are
 * not passed on.
 */
#include "games/interact3d/ExtendMeshBound.h"

#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Object.h"

namespace BexaCore3d::Utils {

void ExtendMeshBound::Awake() {
    GetObject().GetComponent<engine::render3d::MeshRenderer3D>()->extraBounds = _extraBoundsSize;
}

}  // namespace BexaCore3d::Utils
