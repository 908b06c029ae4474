#pragma once

#include "BexaBase/GameUtils/Entity.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameUtils {

/// Turns a press shorter than 0.2 s, or lifted on the frame after it began, into a tap event.
class Tappable : public Entity, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<Tappable>& type);

    static constexpr double kMaxTapSeconds = 0.2;

    void SetIsTappable(bool value) { isTappable = value; }
    void IsTappable(bool value) { isTappable = value; }
    /// Taps the object directly, whatever `isTappable` says (for derived classes and bound events).
    virtual void OnPointerClick(engine::PointerEvent&) { onTap.Raise(); }
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    engine::EventList<> onTap;
    bool isTappable = true;

protected:
    /// Whether the press now being lifted was short enough to be a tap.
    bool WasTap() const;

private:
    double pointerDownTime_ = 0;
    long pointerDownFrame_ = 0;
};

}  // namespace BexaBase::GameUtils
