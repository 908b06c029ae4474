/*
 * Switches off the buttons found under the object and hides two separately listed groups of
 * highlights.
 */
#include "games/decoration/SetAllButtonOff.h"

#include "engine/ui/Button.h"
#include "games/decoration/PieceLists.h"

void SetAllButtonOff::DisableAllButtons() {
    // The search runs on each call, so buttons added since the last one are included.
    for (auto* button : GetObject().GetComponentsInChildren<engine::Button>()) button->SetEnabled(false);
}

void SetAllButtonOff::PannelHighlighterOff() { PizzaDecoration::SetAllActive(blueHighlighter, false); }

void SetAllButtonOff::MainPannelHighlighterOff() { PizzaDecoration::SetAllActive(_highlighter, false); }
