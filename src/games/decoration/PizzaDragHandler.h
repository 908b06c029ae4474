#pragma once

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

/// Clears away a piece a little after it was handed over.
class PizzaDragHandler : public engine::Component {
public:
    static void Describe(engine::Type<PizzaDragHandler>& type) {
        type.Operation("OnHandleDestroy", &PizzaDragHandler::OnHandleDestroy);
    }

    static constexpr float kDestroyDelay = 2;

    void OnHandleDestroy(engine::Handle<engine::Transform> sprite);
};
