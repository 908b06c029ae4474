#pragma once
// A bubble drifting along its own -x at a unit a second until its content is popped out of it.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace PoppingSortingGame {

class BubbleMovement : public engine::Component {
public:
    static void Describe(engine::Type<BubbleMovement>&) {}

    bool IsMoving = true;

protected:
    void Update() override;
};

}  // namespace PoppingSortingGame
