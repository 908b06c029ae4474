#pragma once
// Turns the model being built by a sideways swipe, and with it the parts still waiting in the panel.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace ObjectCreator {

class ObjectCreatorTypeA;

class InputHandler : public engine::Component {
public:
    static void Describe(engine::Type<InputHandler>& type);

    /// Turning is allowed; off while a part is held. Shared by every model, and on again whenever a handler is made,
    /// so a game left with a part in the finger does not leave the next model stuck.
    static inline bool RotateObject = true;

    engine::Handle<engine::Transform> _rotator;
    /// Degrees per screen pixel.
    float _rotationSpeed = 0.3f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    glm::vec2 _lastTouchPosition{0};
    bool _isTypeA = false;
    engine::Handle<ObjectCreatorTypeA> _objectCreatorTypeA;
};

}  // namespace ObjectCreator
