#pragma once
// The 3D cooking games' component types.

namespace Cook3D {

/// Adds the games' components to the registry.
void Register();

}  // namespace Cook3D
