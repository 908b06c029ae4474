/*
 * Start hides the listed pizzas; SetPizzaActive then shows the one at the static order number,
 * without hiding any other.
 */
#include "games/decoration/PizzaDecorationManager.h"

#include "games/decoration/PieceLists.h"
#include "games/decoration/SelectPizzaOrder.h"
#include "platform/Log.h"

void PizzaDecorationManager::Start() { PizzaDecoration::SetAllActive(pizzaOrder, false); }

void PizzaDecorationManager::SetPizzaActive() {
    const int order = SelectPizzaOrder::pizzaOrder;
    // With three pizzas, orders 0 to 2 pass, while -1, 3 or an empty slot is logged.
    if (order < 0 || size_t(order) >= pizzaOrder.size() || !pizzaOrder[size_t(order)]) {
        platform::Error("PizzaDecorationManager on {}: no pizza for order {}", GetObject().Path(), order);
        return;
    }
    pizzaOrder[size_t(order)]->SetActive(true);
}
