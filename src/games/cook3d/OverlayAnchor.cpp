#include "games/cook3d/OverlayAnchor.h"

#include "engine/render/Camera.h"

namespace Cook3D {

bool OverlayAnchor::Follow() {
    // Without a target of its own it keeps over the 3D object it was made under (a burst made on a bubble).
    engine::Transform* over = target ? target.TryGet() : GetTransform().Parent();
    if (!over) return false;
    const engine::Camera* flat = engine::Camera::Main();
    const auto views = engine::Camera::Views3D();
    if (!flat || views.empty()) return false;
    const glm::vec2 screen = views.front()->WorldToScreen(over->Position() + offset);
    glm::vec3 at = flat->ScreenToWorld(screen);
    at.z = GetTransform().Position().z;
    GetTransform().SetPosition(at);
    return true;
}

}  // namespace Cook3D
