#pragma once
// Swiping moves the camera sideways within its range; let go, it settles on a stop nearby or glides on a little.

#include <glm/glm.hpp>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace BexaCore3d::Utils {

class CameraHorizontalMovement : public engine::Component {
public:
    static void Describe(engine::Type<CameraHorizontalMovement>& type);

    static constexpr float MAX_SPEED_THRESHOLD = 50;    // world units a second
    static constexpr float MAX_OFFSET_X = 5;            // world units
    static constexpr float AUTO_SNAP_MIN_DIST = 5;      // world units
    static constexpr float MOVE_START_THRESHOLD = 100;  // screen pixels
    static constexpr float kFollowSeconds = 0.2f;
    static constexpr float kSettleSeconds = 1;

    /// World units of travel per screen pixel of the finger's.
    float _cameraMoveSpeed = 0.02f;
    float _cameraMinX = 0, _cameraMaxX = 0;
    std::vector<float> _cameraStopPositions;

protected:
    void Awake() override;
    void Update() override;

private:
    void Settle();

    int _direction = 1;
    float _touchStartX = 0;
    float _cameraStartX = 0;
    float _startTime = 0;
    glm::vec3 _endPosition{0};
    engine::Handle<engine::Transform> _cameraTransform;
};

}  // namespace BexaCore3d::Utils
