#include "BexaBase/GameUtils/Tappable.h"

#include "engine/scene/World.h"

namespace BexaBase::GameUtils {

void Tappable::Describe(engine::Type<Tappable>& type) {
    type.Base<Entity>()
        .Field("onTap", &Tappable::onTap)
        .Field("isTappable", &Tappable::isTappable)
        .Operation("SetIsTappable", &Tappable::SetIsTappable)
        .Operation("IsTappable", &Tappable::IsTappable);
}

void Tappable::OnPointerDown(engine::PointerEvent&) {
    pointerDownTime_ = Time().time;
    pointerDownFrame_ = Time().frame;
}

bool Tappable::WasTap() const {
    const auto& clock = Time();
    // A lift can come no sooner than the next frame, so on a slow device whose frames take a fifth of a second or
    // more, a press lifted then is still a tap.
    const bool quickest = clock.frame - pointerDownFrame_ <= 1;
    return quickest || clock.time - pointerDownTime_ < kMaxTapSeconds;
}

void Tappable::OnPointerUp(engine::PointerEvent&) {
    if (isTappable && WasTap()) onTap.Raise();
}

}  // namespace BexaBase::GameUtils
