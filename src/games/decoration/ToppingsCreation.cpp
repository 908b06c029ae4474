/*
 * Copies the configured topping at this object's position, or logs an error when there is none.
 */
#include "games/decoration/ToppingsCreation.h"

#include "games/decoration/PieceLists.h"
#include "platform/Log.h"

void ToppingsCreation::InstantiateTopping() {
    if (!Topping) {
        platform::Error("ToppingsCreation on {}: no topping to copy", GetObject().Path());
        return;
    }
    // Without a parent set, null is passed as the copy's parent.
    PizzaDecoration::CopyAt(*this, *Topping, GetTransform().Position(), parentPosition.TryGet());
}
