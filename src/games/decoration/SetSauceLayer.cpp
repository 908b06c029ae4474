/*
 * Raises the counter once per call, so a whole group shares one order.
 */
#include "games/decoration/SetSauceLayer.h"

void SetSauceLayer::OnTop(const Renderers& sauce) {
    ++_counter;
    for (const auto& renderer : sauce)
        if (renderer) renderer->order = _counter;
}
