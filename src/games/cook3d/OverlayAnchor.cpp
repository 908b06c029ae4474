#include "games/cook3d/OverlayAnchor.h"

#include "engine/render/Camera.h"

namespace Cook3D {

bool OverlayAnchor::Follow() {
    if (!target) return false;
    const engine::Camera* flat = engine::Camera::Main();
    const auto views = engine::Camera::Views3D();
    if (!flat || views.empty()) return false;
    const glm::vec2 screen = views.front()->WorldToScreen(target->Position() + offset);
    glm::vec3 at = flat->ScreenToWorld(screen);
    at.z = GetTransform().Position().z;
    GetTransform().SetPosition(at);
    return true;
}

}  // namespace Cook3D
