#pragma once
// The end of a 3D game that has one: back to the games to choose from, as the back button would without asking.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Cook3D {

/// Leaves a finished 3D game for the selection screen, once.
class ReturnToSelection : public engine::Component {
public:
    static void Describe(engine::Type<ReturnToSelection>& type) {
        type.Operation("Return", &ReturnToSelection::Return);
    }
    void Return();

private:
    bool returned_ = false;
};

}  // namespace Cook3D
