#pragma once
// A touch area that tells when a finger goes down on it and when it lifts, and a tap when it lifts quickly.

#include "BexaBase/GameUtils/Tappable.h"
#include "engine/data/Type.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameTemplates::Driving {

/// Needs a collider of its own to be touched. Each press raises `onPressed` and its release `onReleased`; a short
/// one raises the tap as well.
class PressArea : public GameUtils::Tappable {
public:
    static void Describe(engine::Type<PressArea>& type);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    bool Held() const { return _held; }

    engine::EventList<> onPressed, onReleased;

private:
    bool _held = false;
};

}  // namespace BexaBase::GameTemplates::Driving
