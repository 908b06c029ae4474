/*
 * Shifts its object every frame until IsMoving is cleared from outside.
 */
#include "games/popping_sorting/BubbleMovement.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Transform.h"

namespace PoppingSortingGame {

void BubbleMovement::Update() {
    if (!IsMoving) return;
    engine::Transform& t = GetTransform();
    // Scaling by the frame time keeps the speed independent of the frame rate.
    t.SetPosition(t.Position() + t.Rotation() * glm::vec3(-Time().deltaTime, 0, 0));
}

}  // namespace PoppingSortingGame
