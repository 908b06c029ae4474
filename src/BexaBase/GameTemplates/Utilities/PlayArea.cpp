/*
 * Works out the play rectangle afresh on each call from the object's position, halfSize and the
 * main camera's view. Clamp and Contains both take their edges from Bounds, so the two agree.
 */
#include "BexaBase/GameTemplates/Utilities/PlayArea.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::Utilities {

void PlayArea::Bounds(float inset, glm::vec2& min, glm::vec2& max) const {
    const glm::vec2 centre(GetTransform().Position());
    min = centre - halfSize;
    max = centre + halfSize;
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const glm::vec2 lo(camera->ScreenToWorld({0, 0}));
        const glm::vec2 hi(camera->ScreenToWorld({engine::Screen::Width(), engine::Screen::Height()}));
        // An area from -4 to 4 seen by a view from -3 to 3 becomes -3 to 3; without a main camera
        // it stays uncut.
        min = glm::max(min, lo);
        max = glm::min(max, hi);
    }
    // An inset wider than the area leaves its middle line rather than a rectangle turned inside out.
    const glm::vec2 middle = (min + max) * 0.5f;
    // From -3 to 3, an inset of 1 gives -2 to 2, while 5 gives 0 for both ends. So min never
    // exceeds max, which std::clamp needs in Clamp.
    min = glm::min(min + inset, middle);
    max = glm::max(max - inset, middle);
}

glm::vec3 PlayArea::Clamp(glm::vec3 point, float inset) const {
    glm::vec2 min, max;
    Bounds(inset, min, max);
    point.x = std::clamp(point.x, min.x, max.x);
    point.y = std::clamp(point.y, min.y, max.y);
    return point;
}

bool PlayArea::Contains(glm::vec2 point) const {
    glm::vec2 min, max;
    Bounds(0, min, max);
    return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
}

}  // namespace BexaBase::GameTemplates::Utilities
