/*
 * Lists a transform's direct children, judging each by its own active flag and not by its parents'
 * state.
 */
#include "utilities/TransformExtension.h"

namespace utilities {

std::vector<engine::Transform*> TransformExtension::GetChildren(const engine::Transform& t, bool includeInactive) {
    std::vector<engine::Transform*> out;
    for (engine::Object* child : t.ChildObjects())
        if (includeInactive || child->ActiveSelf()) out.push_back(&child->GetTransform());
    return out;
}

}  // namespace utilities
