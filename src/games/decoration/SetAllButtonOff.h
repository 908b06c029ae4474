/*
 * Declares a component whose three operations can be bound by name through its type description.
 * Buttons are discovered under the object when needed, while the highlights must be listed in the
 * fields beforehand.
 */
#pragma once

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

/// Switches a panel's buttons and highlights off.
class SetAllButtonOff : public engine::Component {
public:
    static void Describe(engine::Type<SetAllButtonOff>& type) {
        type.Field("blueHighlighter", &SetAllButtonOff::blueHighlighter)
            .Field("_highlighter", &SetAllButtonOff::_highlighter)
            .Operation("DisableAllButtons", &SetAllButtonOff::DisableAllButtons)
            .Operation("PannelHighlighterOff", &SetAllButtonOff::PannelHighlighterOff)
            .Operation("MainPannelHighlighterOff", &SetAllButtonOff::MainPannelHighlighterOff);
    }

    void DisableAllButtons();
    void PannelHighlighterOff();
    void MainPannelHighlighterOff();

    // Two separate groups, each hidden by its own operation: hiding one leaves the other as it
    // was.
    std::vector<engine::Handle<engine::Object>> blueHighlighter, _highlighter;
};
