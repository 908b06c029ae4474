#pragma once
// A way of framing the scene: where a camera would stand and look. The camera brain follows the live one with the
// highest priority and blends between them.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
template <class T>
class Type;
}

namespace engine::camera {

/// A component beside a virtual camera that adjusts where it stands once it has placed itself for the frame, before
/// it aims: the place is this frame's raw position, damping applied.
struct VirtualCameraExtension {
    virtual ~VirtualCameraExtension() = default;
    virtual void OnPositioned(glm::vec3& position) = 0;
};

/// One framing: a fixed pose, or a follow offset from a target with damping, and optionally a point to look at.
class VirtualCamera : public Component {
public:
    static void Describe(engine::Type<VirtualCamera>& type);
    /// Leaves the list, so a world torn down without disable hooks leaves nothing dangling behind.
    ~VirtualCamera() override;

    /// Every enabled virtual camera, in the order they were enabled.
    static const std::vector<VirtualCamera*>& All();

    /// Moves this camera's own transform to where its framing puts it now; the brain calls it once a frame.
    void UpdatePose(float deltaTime);
    /// The next update snaps to the framing instead of easing there (after a teleport of the target).
    void Snap() { snapped_ = false; }
    /// The order it was last enabled in: among equal priorities the latest wins.
    long EnableSerial() const { return serial_; }

    int priority = 10;
    Handle<Transform> follow;
    Handle<Transform> lookAt;
    glm::vec3 followOffset{0, 3, -8};  // from the follow target, in world axes
    glm::vec3 trackedObjectOffset{0};  // from the look-at target, in world axes
    glm::vec3 damping{0};              // per axis: seconds to close most of the gap; 0 follows exactly
    float fieldOfView = 40;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    long serial_ = 0;
    bool snapped_ = false;
};

}  // namespace engine::camera
