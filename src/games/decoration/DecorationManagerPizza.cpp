#include "games/decoration/DecorationManagerPizza.h"

#include "games/decoration/SelectPizzaOrder.h"
#include "platform/Log.h"

namespace PizzaDecoration {

void DecorationManagerPizza::SelectedPizza() {
    const int order = SelectPizzaOrder::pizzaOrder;
    // Both lists are checked first, so a bad order leaves the scene as it was.
    if (order < 0 || size_t(order) >= _pizza.size() || size_t(order) >= _chees.size()) {
        platform::Error("DecorationManagerPizza on {}: no pizza and cheese for order {}", GetObject().Path(), order);
        return;
    }
    SetAllActive(_pizza, false);
    SetAllActive(_chees, false);
    if (_pizza[size_t(order)]) _pizza[size_t(order)]->SetActive(true);
    if (_chees[size_t(order)]) _chees[size_t(order)]->SetActive(true);
}

void DecorationManagerPizza::PannelHighlighterOff() { SetAllActive(blueHighlighter, false); }

}  // namespace PizzaDecoration
