#pragma once
// Keeps an object inside a rectangle, after everything else has moved it this frame.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace BexaBase::GameTemplates::Utilities {

/// Clamps x and y of its position (local or world) late every frame; z is left alone. The limits may be changed by
/// code at any time; a minimum above its maximum wins.
class RestrictMovement : public engine::Component {
public:
    static void Describe(engine::Type<RestrictMovement>& type) {
        type.Field("MinimumX", &RestrictMovement::MinimumX)
            .Field("MaximumX", &RestrictMovement::MaximumX)
            .Field("MinimumY", &RestrictMovement::MinimumY)
            .Field("MaximumY", &RestrictMovement::MaximumY)
            .Field("UseLocalPosition", &RestrictMovement::UseLocalPosition);
    }

    float MinimumX = 0, MaximumX = 0, MinimumY = 0, MaximumY = 0;
    bool UseLocalPosition = false;

protected:
    void LateUpdate() override;
};

}  // namespace BexaBase::GameTemplates::Utilities
