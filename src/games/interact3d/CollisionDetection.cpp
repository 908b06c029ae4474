/*
 * Maintains the list of touching colliders from enter and exit callbacks, with DetectCollision as
 * both the public query and the duplicate check in Add.
 */
#include "games/interact3d/CollisionDetection.h"

#include <algorithm>

namespace BexaCore3d {

bool CollisionDetection::DetectCollision(const engine::physics3d::Collider* targetCollider) const {
    // A null target must be refused here, since an emptied handle would compare equal to it.
    if (!targetCollider) return false;
    return std::any_of(_touchingColliders.begin(), _touchingColliders.end(),
                       [&](const auto& c) { return c.TryGet() == targetCollider; });
}

void CollisionDetection::Add(engine::physics3d::Collider& other) {
    if (!DetectCollision(&other)) _touchingColliders.emplace_back(&other);
}

void CollisionDetection::Remove(engine::physics3d::Collider& other) {
    // Colliders that went away meanwhile go too.
    std::erase_if(_touchingColliders, [&](const auto& c) { return !c || c.TryGet() == &other; });
}

}  // namespace BexaCore3d
