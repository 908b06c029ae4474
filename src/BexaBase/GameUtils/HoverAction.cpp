/*
 * Gives the hover tools one overlap test, in which a missing or disabled collider counts as no
 * contact.
 */
#include "BexaBase/GameUtils/HoverAction.h"

#include "utilities/Collider2DExtension.h"

namespace BexaBase::GameUtils {

bool HoverAction::Overlap(const engine::Handle<engine::physics2d::Collider2D>& a,
                          const engine::Handle<engine::physics2d::Collider2D>& b) {
    // Both handles are tested before either is dereferenced.
    return a && b && a->IsActiveAndEnabled() && b->IsActiveAndEnabled() &&
           utilities::Collider2DExtension::IsOverlapping(*a, *b);
}

}  // namespace BexaBase::GameUtils
