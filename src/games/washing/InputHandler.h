#pragma once
// Turns the washed object about the vertical as a finger swipes across the screen: a swipe over the upper half turns
// it one way, over the lower half the other, as if the finger rolled it.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace WashingGame {

class InputHandler : public engine::Component {
public:
    static void Describe(engine::Type<InputHandler>& type) {
        type.Field("_rotator", &InputHandler::_rotator).Field("_rotationSpeed", &InputHandler::_rotationSpeed);
    }

    engine::Handle<engine::Transform> _rotator;
    /// Degrees per virtual screen pixel.
    float _rotationSpeed = 0.3f;
    /// Off while a tool is held.
    bool RotateObject = true;

protected:
    void Update() override;

private:
    glm::vec2 _lastTouchPosition{0};
};

}  // namespace WashingGame
