#pragma once

#include "engine/scene/Component.h"

/// Holds which pizza order the decoration scenes show.
class SelectPizzaOrder : public engine::Component {
public:
    static inline int pizzaOrder = 0;
};
