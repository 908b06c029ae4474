#pragma once
// On a bubble's content: a finger landing on it pops the bubble, and the content stops spinning and falls.

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace PoppingSortingGame {

class InputHandler : public engine::Component, public engine::PointerDownHandler {
public:
    static void Describe(engine::Type<InputHandler>& type) {
        type.Field("PointerDownEvent", &InputHandler::PointerDownEvent);
    }

    void OnPointerDown(engine::PointerEvent& e) override;

    engine::EventList<> PointerDownEvent;
};

}  // namespace PoppingSortingGame
