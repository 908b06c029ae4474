#include "BexaBase/GameTemplates/Utilities/RestrictMovement.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Utilities {
namespace {
// The lower bound last, so a minimum above the maximum holds the minimum wherever the object was.
float Clamp(float v, float lo, float hi) { return std::max(std::min(v, hi), lo); }
}  // namespace

void RestrictMovement::LateUpdate() {
    auto& t = GetTransform();
    glm::vec3 p = UseLocalPosition ? t.LocalPosition() : t.Position();
    p.x = Clamp(p.x, MinimumX, MaximumX);
    p.y = Clamp(p.y, MinimumY, MaximumY);
    if (UseLocalPosition)
        t.SetLocalPosition(p);
    else
        t.SetPosition(p);
}

}  // namespace BexaBase::GameTemplates::Utilities
