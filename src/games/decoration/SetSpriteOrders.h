#pragma once

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

/// Draws each piece handed to it above the one before, on the layer of picked-up pieces.
class SetSpriteOrders : public engine::Component {
public:
    static void Describe(engine::Type<SetSpriteOrders>& type) {
        type.Field("_counter", &SetSpriteOrders::_counter)
            .Operation("OnHandleHandle", &SetSpriteOrders::OnHandleHandle);
    }

    void OnHandleHandle(engine::Handle<engine::Transform> sprite);

    int _counter = 5;
};
