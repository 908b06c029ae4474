#pragma once
// The side runner's legs: it runs on along the track by itself, a swipe up makes it jump (in the air too) and a swipe
// down on the ground makes it slide, through the engine's character controller. A slide lasts its time and then
// until nothing is left overhead, so the runner never gets up under a washing line.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"

namespace SideScroller {

/// Reads the first touch only: where it began and where it ended. What a jump and a slide look and sound like is
/// up to the listeners of `OnJump` and `OnSlide`.
class PlayerInput : public engine::Component {
public:
    static void Describe(engine::Type<PlayerInput>& type);

    static constexpr float GRAVITY_VALUE = -9.81f;
    static constexpr float kSwipe = 100;  // screen pixels a swipe must pass

    bool IsGrounded() const { return _groundedPlayer; }
    bool IsSliding() const { return _slideTimer > 0; }
    glm::vec3 Velocity() const { return _playerVelocity; }

    engine::Handle<engine::physics3d::CharacterController> _characterController;
    float _moveSpeed = 5;
    float _jumpHeight = 1;
    float _slideDuration = 1;
    float _headroom = 0;  // the height that must be clear overhead to get up from a slide; 0 gets up at once
    engine::EventList<> OnJump;
    engine::EventList<> OnSlide;
    engine::EventList<> OnStandUp;  // a slide is over: the runner gets up

protected:
    void Update() override;

private:
    /// Whether something solid is over the runner, below the headroom, at its back, middle or front.
    bool Covered(const engine::physics3d::CharacterController& controller) const;

    float _startY = 0;
    float _endY = 0;
    glm::vec3 _playerVelocity{0};
    bool _groundedPlayer = false;
    float _slideTimer = 0;
};

}  // namespace SideScroller
