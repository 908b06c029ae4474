#pragma once
// The hole the child steers with the stick across the field; what the ground and the props read of it is static.

#include <glm/glm.hpp>

#include "engine/camera/VirtualCamera.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Joystick.h"

namespace engine {
class Transform;
}

namespace Gulpfield3D {

class PlayerBehavior : public engine::Component {
public:
    static void Describe(engine::Type<PlayerBehavior>& type);

    static constexpr float kDefaultRadius = 5;
    /// A push shorter than this, squared, does not count as moving (the hole still creeps with it).
    static constexpr float kPushedSqr = 0.1f;
    static constexpr float kAccelerationPerSpeed = 5;

    /// The hole made last.
    static engine::Handle<PlayerBehavior> instance;
    /// Raised with the new radius whenever it is set.
    static engine::EventList<float> OnRadiusChanged;

    /// Where the hole is; the origin while there is none.
    static glm::vec3 Position();
    static float Radius();
    /// Stores it on the hole, squares it and tells `OnRadiusChanged`.
    static void SetRadius(float value);
    static float RadiusSqr() { return radiusSqr_; }
    static bool IsMoving() { return isMoving_; }
    /// The squared distance from the hole to `transform`, in all three axes.
    static float DistanceSqr(const engine::Transform& transform);

    engine::Handle<engine::camera::VirtualCamera> _gameCamera;
    float radius = kDefaultRadius;
    float maxSpeed = 19.5f;
    float cameraOffsetMultiplier = 2.2f;
    engine::Handle<engine::Joystick> joystick;
    float speed = 0;
    float acceleration = 0;

    /// One frame of steering by the push (x, y) over `deltaTime`, with the view turned by `cameraYaw` degrees.
    void Steer(glm::vec2 push, bool touched, float deltaTime, float cameraYaw);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    static inline float radiusSqr_ = kDefaultRadius * kDefaultRadius;
    static inline bool isMoving_ = false;
};

}  // namespace Gulpfield3D
