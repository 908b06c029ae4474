/*
 * Shows one pizza with its cheese out of two matching lists, picked by the shared
 * SelectPizzaOrder::pizzaOrder. Start makes the choice once, so a later change of order shows only
 * after SelectedPizza is called again.
 */
#pragma once

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "games/decoration/PieceLists.h"

namespace PizzaDecoration {

/// Shows the pizza and cheese of the chosen order, and switches the trays' highlights and dragging off at the end.
class DecorationManagerPizza : public engine::Component {
public:
    static void Describe(engine::Type<DecorationManagerPizza>& type) {
        type.Field("_pizza", &DecorationManagerPizza::_pizza)
            .Field("_chees", &DecorationManagerPizza::_chees)
            .Field("blueHighlighter", &DecorationManagerPizza::blueHighlighter)
            .Field("_draggableOff", &DecorationManagerPizza::_draggableOff)
            .Operation("SelectedPizza", &DecorationManagerPizza::SelectedPizza)
            .Operation("PannelHighlighterOff", &DecorationManagerPizza::PannelHighlighterOff)
            .Operation("PannelDraggableOff", &DecorationManagerPizza::PannelDraggableOff);
    }

    void SelectedPizza();
    void PannelHighlighterOff();
    void PannelDraggableOff() { SetDraggables(_draggableOff, false); }

    // The first two go by the same index: order 2 shows the third entry of each, so both need at
    // least three. An order outside either list is logged and changes nothing.
    std::vector<engine::Handle<engine::Object>> _pizza, _chees, blueHighlighter, _draggableOff;

protected:
    void Start() override { SelectedPizza(); }
};

}  // namespace PizzaDecoration
