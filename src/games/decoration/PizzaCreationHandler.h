/*
 * Declares the component that pairs a topping with the position read from it at start, which the
 * copy operation relies on.
 */
#pragma once

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

/// Puts a fresh copy of a topping back where the topping first stood.
class PizzaCreationHandler : public engine::Component {
public:
    static void Describe(engine::Type<PizzaCreationHandler>& type) {
        type.Field("Topping", &PizzaCreationHandler::Topping)
            .Field("parentPosition", &PizzaCreationHandler::parentPosition)
            .Operation("InstantiatePizza", &PizzaCreationHandler::InstantiatePizza);
    }

    void InstantiatePizza();

    // The template for each copy, so it must still exist when InstantiatePizza runs.
    engine::Handle<engine::Object> Topping;
    engine::Handle<engine::Transform> parentPosition;
    // Stays at the origin if no topping was set at start.
    glm::vec3 originalPos{0};

protected:
    void Start() override;
};
