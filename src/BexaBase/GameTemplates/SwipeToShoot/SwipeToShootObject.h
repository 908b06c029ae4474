#pragma once
// A character flung by the swipe game: its eyes look the way it flies and play an expression.

#include <string>

#include "engine/animation/Animator.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaBase::GameTemplates::SwipeToShoot {

/// The eyes (which carry the animator) and the body of a launched character; its contact relay calls `OnCollision`.
class SwipeToShoot_Object : public engine::Component {
public:
    static void Describe(engine::Type<SwipeToShoot_Object>& type);

    /// Turns the eyes half round about the view axis, so that the face looks the other way.
    void SetRotations();
    void ResetEyesRotation();
    /// Plays the state on the eyes' animator unless it is already in it; an empty name changes nothing.
    void SetExpressionAnimation(const std::string& name);
    void OnCollision() { onCollisionEvent.Raise(); }

    engine::Handle<engine::Transform> eyesTransform, bodyTransform;
    engine::EventList<> onCollisionEvent;
};

}  // namespace BexaBase::GameTemplates::SwipeToShoot
