#pragma once
// The pop-it scene's finger: a single touch as it goes down pops the bubble it lands on.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Popit3D {

/// One in the scene; looks through the main 3D camera.
class RayCaster : public engine::Component {
public:
    static void Describe(engine::Type<RayCaster>&) {}

protected:
    void Update() override;
};

}  // namespace Popit3D
