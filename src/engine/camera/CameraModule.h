#pragma once
// The follow cameras' registration with the engine.

namespace engine::camera {

/// Registers the virtual cameras and the camera brain.
void Register();

}  // namespace engine::camera
