/*
 * Declares a component with a list of icons and one operation, registered by name, that switches
 * them off; it has no operation to switch them back on.
 */
#pragma once

#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

/// Hides the panels' icons.
class HomeDesignButtonHandler : public engine::Component {
public:
    static void Describe(engine::Type<HomeDesignButtonHandler>& type) {
        type.Field("iconObjects", &HomeDesignButtonHandler::iconObjects)
            .Operation("UIiconObjectsDisable", &HomeDesignButtonHandler::UIiconObjectsDisable);
    }

    void UIiconObjectsDisable();

    // Empty entries are allowed.
    std::vector<engine::Handle<engine::Object>> iconObjects;
};
