#pragma once
// A tap on a 3D object as an event, or only a press shorter than a limit.

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace BexaCore3d {

class ClickHandler : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler {
public:
    static void Describe(engine::Type<ClickHandler>& type) {
        type.Field("MaxClickTime", &ClickHandler::MaxClickTime).Field("ClickEvent", &ClickHandler::ClickEvent);
    }

    void OnPointerDown(engine::PointerEvent&) override {
        if (MaxClickTime > 0) _clickStartTime = float(Time().time);
    }
    /// With a limit a short release counts, even after the finger slid off.
    void OnPointerUp(engine::PointerEvent&) override {
        if (MaxClickTime > 0 && float(Time().time) - _clickStartTime <= MaxClickTime) ClickEvent.Raise();
    }
    void OnPointerClick(engine::PointerEvent&) override {
        if (MaxClickTime <= 0) ClickEvent.Raise();
    }

    /// Seconds; 0 or less takes every tap.
    float MaxClickTime = 0;
    engine::EventList<> ClickEvent;

private:
    float _clickStartTime = 0;
};

}  // namespace BexaCore3d
