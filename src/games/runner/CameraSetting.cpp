/*
 * Selects a virtual camera by priority: presets with the given name get 1, the others 0. Start
 * publishes the instance and selects "Start".
 */
#include "games/runner/CameraSetting.h"

namespace PizzaRunner {

void CameraSetting::Describe(engine::Type<CameraSetting>& type) {
    type.Field("TouchMovement", &CameraSetting::TouchMovement)
        .Field("Cameras", &CameraSetting::Cameras)
        .Operation("SetPriority", &CameraSetting::SetPriority);
}

void CameraSetting::Start() {
    Instance = engine::Handle<CameraSetting>(this);
    SetPriority("Start");
}

void CameraSetting::SetPriority(std::string name) {
    // All drop to 0 first, so an unknown name leaves no preset raised.
    for (CameraSetup& c : Cameras)
        if (c.VirtualCameras) c.VirtualCameras->priority = 0;
    for (CameraSetup& c : Cameras)
        if (c.VirtualCameras && c.CameraName == name) c.VirtualCameras->priority = 1;
}

}  // namespace PizzaRunner
