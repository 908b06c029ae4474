/*
 * Reparents the configured toppings object, or logs an error when none is set.
 */
#include "games/decoration/SetToppingChild.h"

#include "platform/Log.h"

void SetToppingChild::SetChild(engine::Handle<engine::Transform> parentPos) {
    if (!toppings) {
        platform::Error("SetToppingChild on {}: no toppings to move", GetObject().Path());
        return;
    }
    // An empty handle is passed on as a null parent.
    toppings->GetTransform().SetParent(parentPos.TryGet(), true);
}
