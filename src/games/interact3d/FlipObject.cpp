/*
 * Mirrors an object by changing the signs of its local scale. Flip and RestoreOriginal start from
 * the scale recorded in OnEnable, so repeating either changes nothing further.
 */
#include "games/interact3d/FlipObject.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace BexaCore3d::Utils {

void FlipObject::Describe(engine::Type<FlipObject>& type) {
    type.Field("_x", &FlipObject::_x)
        .Field("_y", &FlipObject::_y)
        .Field("_z", &FlipObject::_z)
        .Operation("Flip", &FlipObject::Flip)
        .Operation("RestoreOriginal", &FlipObject::RestoreOriginal)
        .Operation("FlipAgain", &FlipObject::FlipAgain);
}

void FlipObject::OnEnable() {
    // Enabling again must not record a scale that is already flipped.
    if (_enabledOnce) return;
    _enabledOnce = true;
    _initialScale = GetTransform().LocalScale();
}

void FlipObject::Flip() { GetTransform().SetLocalScale(_initialScale * Signs()); }

void FlipObject::RestoreOriginal() { GetTransform().SetLocalScale(_initialScale); }

// With _x set, (2, 1, 1) becomes (-2, 1, 1) and then (2, 1, 1) again.
void FlipObject::FlipAgain() { GetTransform().SetLocalScale(GetTransform().LocalScale() * Signs()); }

}  // namespace BexaCore3d::Utils
