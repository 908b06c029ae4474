/*
 * Declares a component that moves one configured object under a parent chosen by the caller at
 * each call, so the same toppings can change parents repeatedly.
 */
#pragma once

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

/// Hangs `toppings` under another transform where it stands.
class SetToppingChild : public engine::Component {
public:
    static void Describe(engine::Type<SetToppingChild>& type) {
        type.Field("toppings", &SetToppingChild::toppings).Operation("SetChild", &SetToppingChild::SetChild);
    }

    void SetChild(engine::Handle<engine::Transform> parentPos);

    // Must be set before SetChild is called; otherwise the call only logs an error.
    engine::Handle<engine::Object> toppings;
};
