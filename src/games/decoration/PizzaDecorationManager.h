/*
 * Declares the component that holds one pizza per order number and shows the chosen one on
 * request.
 */
#pragma once

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

/// Shows the pizza of the chosen order.
class PizzaDecorationManager : public engine::Component {
public:
    static void Describe(engine::Type<PizzaDecorationManager>& type) {
        type.Field("pizzaOrder", &PizzaDecorationManager::pizzaOrder)
            .Operation("SetPizzaActive", &PizzaDecorationManager::SetPizzaActive);
    }

    void SetPizzaActive();

    // Indexed by the static SelectPizzaOrder::pizzaOrder, so the sequence of entries matters.
    std::vector<engine::Handle<engine::Object>> pizzaOrder;

protected:
    void Start() override;
};
