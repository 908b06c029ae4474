/*
 * Adds both camera component types to the shared registry, each under the fixed string name given
 * here.
 */
#include "engine/camera/CameraModule.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/data/Type.h"

namespace engine::camera {

void Register() {
    auto& registry = Registry::Instance();
    registry.Add<VirtualCamera>("Engine.VirtualCamera");
    registry.Add<CameraBrain>("Engine.CameraBrain");
}

}  // namespace engine::camera
