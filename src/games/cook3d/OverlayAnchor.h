#pragma once
// Keeps a flat overlay object (a hint hand's point, a burst of crumbs) over a 3D object as the 3D camera sees it.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Cook3D {

/// After the frame's updates, moves its object to the flat camera's point over `target` (+ `offset`, in world units),
/// or over its parent when it has no target.
class OverlayAnchor : public engine::Component {
public:
    static void Describe(engine::Type<OverlayAnchor>& type) {
        type.Field("target", &OverlayAnchor::target).Field("offset", &OverlayAnchor::offset);
    }

    /// Moves there now; false when there is no target or no pair of cameras to map between.
    bool Follow();

    engine::Handle<engine::Transform> target;
    glm::vec3 offset{0};

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }
};

}  // namespace Cook3D
