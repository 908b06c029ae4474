#pragma once
// A dance card on its way: it drifts one way and goes out past a line, or stands at its home place.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace TapOnAnimation {

enum class Direction { Upward, Downward, Left, Right };

/// Moves in its own space along `_directionToMove` while `IsMoving`, and hides itself once its world y (up, down)
/// or x (left, right) passes `_disableAfterDistance`.
class DanceMoveImage : public engine::Component {
public:
    static void Describe(engine::Type<DanceMoveImage>& type);

    bool IsMoving() const { return isMoving_; }
    void SetMoving(bool moving) { isMoving_ = moving; }
    Direction GetDirection() const { return _directionToMove; }
    /// Remembers `position` as the card's home place.
    void SetStartPosition(glm::vec3 position) { _startPosition = position; }
    glm::vec3 StartPosition() const { return _startPosition; }

    Direction _directionToMove = Direction::Upward;
    float _disableAfterDistance = 0;
    float _MoveSpeed = 2;

protected:
    void Awake() override;
    void Update() override;

private:
    glm::vec3 _direction{0, 1, 0};
    bool isMoving_ = true;
    glm::vec3 _startPosition{0};
};

}  // namespace TapOnAnimation

GILVO_ENUM_NAMES(TapOnAnimation::Direction, "Upward", "Downward", "Left", "Right")
