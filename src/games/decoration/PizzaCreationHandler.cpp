/*
 * Start records where the topping stands, and each later call puts a copy there, however far the
 * topping has moved since.
 */
#include "games/decoration/PizzaCreationHandler.h"

#include "games/decoration/PieceLists.h"
#include "platform/Log.h"

void PizzaCreationHandler::Start() {
    if (Topping) originalPos = Topping->GetTransform().Position();
}

void PizzaCreationHandler::InstantiatePizza() {
    if (!Topping) {
        platform::Error("PizzaCreationHandler on {}: no topping to copy", GetObject().Path());
        return;
    }
    // With no parent set, this passes null as the parent.
    PizzaDecoration::CopyAt(*this, *Topping, originalPos, parentPosition.TryGet());
}
