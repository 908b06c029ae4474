/*
 * Drifts a card a little each frame and deactivates it past its limit, which leaves it free for
 * the Spawner to use again.
 */
#include "games/dance/DanceMoveImage.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace TapOnAnimation {

void DanceMoveImage::Describe(engine::Type<DanceMoveImage>& type) {
    type.Field("_directionToMove", &DanceMoveImage::_directionToMove)
        .Field("_disableAfterDistance", &DanceMoveImage::_disableAfterDistance)
        .Field("_MoveSpeed", &DanceMoveImage::_MoveSpeed);
}

// Worked out once, so _directionToMove must be set before Awake.
void DanceMoveImage::Awake() {
    switch (_directionToMove) {
        case Direction::Upward:
            _direction = {0, 1, 0};
            break;
        case Direction::Downward:
            _direction = {0, -1, 0};
            break;
        case Direction::Left:
            _direction = {-1, 0, 0};
            break;
        case Direction::Right:
            _direction = {1, 0, 0};
            break;
    }
}

void DanceMoveImage::Update() {
    if (!isMoving_) return;
    engine::Transform& t = GetTransform();
    // Scaled by frame time: speed 2 over a 0.5 second frame moves the card 1 unit.
    t.SetPosition(t.Position() + t.Rotation() * (_direction * (_MoveSpeed * float(Time().deltaTime))));
    const bool vertical = _directionToMove == Direction::Upward || _directionToMove == Direction::Downward;
    const float p = vertical ? t.Position().y : t.Position().x;
    const bool forward = _directionToMove == Direction::Upward || _directionToMove == Direction::Right;
    // Up and right count as growing coordinates, the others as shrinking: with a limit of 6, an
    // Upward card hides at 6.1 but not at exactly 6.
    if (forward ? p > _disableAfterDistance : p < _disableAfterDistance) GetObject().SetActive(false);
}

}  // namespace TapOnAnimation
