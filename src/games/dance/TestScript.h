#pragma once
// Hooks for trying the dance game out: start the scene afresh, or switch how the cards come.

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace TapOnAnimation {

class TestScript : public engine::Component {
public:
    static void Describe(engine::Type<TestScript>& type) {
        type.Operation("RestartGame", &TestScript::RestartGame).Operation("SetType", &TestScript::SetType);
    }
    /// Loads the active scene again by its name.
    void RestartGame();
    /// 0 drifting from the spawn points, 1 drifting from near them, 2 standing at fixed places.
    void SetType(int type);
};

}  // namespace TapOnAnimation
