#pragma once
// The runner's camera presets by name ("Start", "Follow", "Jump"), and the touch-input object the player's
// routines switch.

#include <string>
#include <vector>

#include "engine/camera/VirtualCamera.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace PizzaRunner {

/// A named framing.
struct CameraSetup {
    static void Describe(engine::Type<CameraSetup>& type) {
        type.Field("CameraName", &CameraSetup::CameraName).Field("VirtualCameras", &CameraSetup::VirtualCameras);
    }
    std::string CameraName;
    engine::Handle<engine::camera::VirtualCamera> VirtualCameras;
};

/// Raises the named preset above the others; the camera brain blends to it.
class CameraSetting : public engine::Component {
public:
    static void Describe(engine::Type<CameraSetting>& type);

    inline static engine::Handle<CameraSetting> Instance;

    void SetPriority(std::string name);

    engine::Handle<engine::Object> TouchMovement;
    std::vector<CameraSetup> Cameras;

protected:
    void Start() override;
};

}  // namespace PizzaRunner
