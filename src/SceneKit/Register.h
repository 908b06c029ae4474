#pragma once
// Registers the scene kit's component types.

namespace SceneKit {
void Register();
}
