/*
 * Hides the listed icons through the shared list helper, which skips empty entries.
 */
#include "games/decoration/HomeDesignButtonHandler.h"

#include "games/decoration/PieceLists.h"

void HomeDesignButtonHandler::UIiconObjectsDisable() { PizzaDecoration::SetAllActive(iconObjects, false); }
