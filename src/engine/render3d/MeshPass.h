#pragma once
// The frame's 3D pass: every enabled mesh renderer, drawn by each 3D camera in depth order, after one shadow pass.

#include <glm/glm.hpp>

namespace engine::gfx {
class Renderer;
}

namespace engine::render3d {

class MeshPass {
public:
    /// Draws into the frame the renderer has begun; nothing when there is no 3D camera.
    static void Draw(gfx::Renderer& renderer, glm::ivec2 framebuffer);
    /// Draw calls of the last pass, shadows included.
    static int LastDrawCalls();
};

}  // namespace engine::render3d
