/*
 * Walks from an object up through its parents and narrows one box by each enabled mask that has a
 * rect.
 */
#include "engine/ui/Mask.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/UIRect.h"

namespace engine {

std::optional<glm::vec4> Mask::ClipOf(const Object& object) {
    std::optional<glm::vec2> lo, hi;
    for (const Object* o = &object; o; o = o->Parent()) {
        auto* mask = o->GetComponent<Mask>();
        auto* rect = o->GetComponent<UIRect>();
        if (!mask || !mask->Enabled() || !rect) continue;
        // The drawn rect's bounds, so a scaled viewport clips where it shows.
        glm::vec2 mlo(1e30f), mhi(-1e30f);
        for (glm::vec2 c : rect->Corners()) {
            mlo = glm::min(mlo, c);
            mhi = glm::max(mhi, c);
        }
        lo = lo ? glm::max(*lo, mlo) : mlo;
        hi = hi ? glm::min(*hi, mhi) : mhi;
    }
    // No mask found means no clipping, which differs from an empty clip.
    if (!lo) return std::nullopt;
    // Masks that don't overlap, such as 0 to 100 and 150 to 200, would give -50, so the size stops
    // at zero.
    const glm::vec2 size = glm::max(glm::vec2(0), *hi - *lo);
    return glm::vec4(lo->x, lo->y, size.x, size.y);
}

}  // namespace engine
