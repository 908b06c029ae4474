#pragma once
// A figure's two irises, which follow the finger across the screen.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::GenericCreator {

/// Moves each iris from its rest place toward the first finger, no further than a free radius; a forced look holds
/// them on a target for a while and ignores the finger.
class CharacterEyeFollow : public engine::Component {
public:
    static void Describe(engine::Type<CharacterEyeFollow>& type);

    void ForceLookAt(engine::Handle<engine::Transform> target);
    /// Turns both irises toward a world point.
    void LookAt(glm::vec3 point);
    bool IsBlind() const { return _blind; }

    engine::Handle<engine::Transform> _leftIris, _rightIris;
    float _irisFreeMoveRadius = 0.1f;
    float _irisMoveDuration = 0.1f;
    float _forceLookLockout = 1;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::Camera> _camera;
    bool _blind = false;
    glm::vec3 _leftIrisCenterPosition{0}, _rightIrisCenterPosition{0};
};

}  // namespace BexaBase::GameTemplates::GenericCreator
