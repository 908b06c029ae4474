#pragma once
// Grows its renderer's box on each axis, so what it draws beyond its mesh counts as seen.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace BexaCore3d::Utils {

class ExtendMeshBound : public engine::Component {
public:
    static void Describe(engine::Type<ExtendMeshBound>& type) {
        type.Field("_extraBoundsSize", &ExtendMeshBound::_extraBoundsSize);
    }

    glm::vec3 _extraBoundsSize{1};

protected:
    void Awake() override;
};

}  // namespace BexaCore3d::Utils
