#pragma once
// One drifter of the popping game: it floats on, bounces, and bursts at a tap.

#include <glm/glm.hpp>

#include "BexaBase/GameUtils/Tappable.h"
#include "engine/data/Type.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Handle.h"

namespace BexaBase::GameTemplates::Popping {

class PopMovingObjectsHandler;

/// Burst by a tap: it is destroyed and adds a star to its handler's row. Whenever it has slowed below the least
/// speed (bounces, drag) it sets off again at a new random speed and direction.
class PopMovingObject : public GameUtils::Tappable {
public:
    static void Describe(engine::Type<PopMovingObject>& type);

    void Initialize(float speed, glm::vec2 direction);

protected:
    void Awake() override;
    void Update() override;

private:
    void Burst();

    engine::Handle<engine::physics2d::Rigidbody2D> _body;
    engine::Handle<PopMovingObjectsHandler> _popMovingObjectsHandler;
};

}  // namespace BexaBase::GameTemplates::Popping
