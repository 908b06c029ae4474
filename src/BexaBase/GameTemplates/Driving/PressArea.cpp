/*
 * Turns pointer down and up into the two press events. `_held` pairs them: a release is raised
 * once, and only after a press that began on this area.
 */
#include "BexaBase/GameTemplates/Driving/PressArea.h"

namespace BexaBase::GameTemplates::Driving {

void PressArea::Describe(engine::Type<PressArea>& type) {
    type.Base<GameUtils::Tappable>()
        .Field("onPressed", &PressArea::onPressed)
        .Field("onReleased", &PressArea::onReleased);
}

void PressArea::OnPointerDown(engine::PointerEvent& e) {
    Tappable::OnPointerDown(e);
    _held = true;
    onPressed.Raise();
}

void PressArea::OnPointerUp(engine::PointerEvent& e) {
    Tappable::OnPointerUp(e);
    if (!_held) return;
    _held = false;
    onReleased.Raise();
}

}  // namespace BexaBase::GameTemplates::Driving
