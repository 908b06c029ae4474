#pragma once
// A round character in the bouncing toy: it pulls faces now and then, wiggles when touched and squashes on a hard hit.

#include "engine/data/Type.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace BexaBase::GameTemplates::DragAndBounce {

class DragAndBounceGameHandler;

/// A hit counts only when the body moved at least 10 units a second in the step before it; a gentle bump is quiet.
class DragAndBounceObject : public engine::Component {
public:
    static constexpr float kHitSpeed = 10;
    static constexpr int kMinExpressionSeconds = 5, kMaxExpressionSeconds = 8;

    static void Describe(engine::Type<DragAndBounceObject>& type) {
        type.Operation("OnTap", &DragAndBounceObject::OnTap).Operation("OnHit", &DragAndBounceObject::OnHit);
    }

    void OnTap();
    void OnHit();
    glm::vec2 VelocityBeforeImpact() const { return _velocityBeforeImpact; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Routine Expressions(int seconds);

    engine::Handle<DragAndBounceGameHandler> _gameHandler;
    engine::Handle<engine::physics2d::Rigidbody2D> _rb;
    glm::vec2 _velocityBeforeImpact{0};
};

}  // namespace BexaBase::GameTemplates::DragAndBounce
