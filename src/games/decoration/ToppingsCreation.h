/*
 * Declares a spawner that can be triggered by name: each request makes another copy, and the
 * component keeps no record of the copies it has made.
 */
#pragma once

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

/// Puts a fresh copy of a topping at this object's place.
class ToppingsCreation : public engine::Component {
public:
    static void Describe(engine::Type<ToppingsCreation>& type) {
        type.Field("Topping", &ToppingsCreation::Topping)
            .Field("parentPosition", &ToppingsCreation::parentPosition)
            .Operation("InstantiateTopping", &ToppingsCreation::InstantiateTopping);
    }

    void InstantiateTopping();

    engine::Handle<engine::Object> Topping;
    // Decides only the copy's parent; its position comes from this object's own transform.
    engine::Handle<engine::Transform> parentPosition;
};
