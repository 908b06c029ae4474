#include "games/popit/RayCaster.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "games/popit/Poppable.h"

namespace Popit3D {

void RayCaster::Update() {
    // Two fingers at once pop nothing, and a finger held down pops only as it lands.
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.size() != 1 || touches.front().phase != engine::TouchPhase::Began) return;
    const engine::Camera* camera = engine::Camera::Main3D();
    if (!camera) return;
    const engine::Ray ray = camera->ScreenRay(touches.front().position);
    const auto hit = engine::physics3d::Physics3D::Raycast(ray.origin, ray.direction);
    if (!hit) return;
    if (auto* poppable = hit.collider->GetObject().GetComponent<Poppable>()) poppable->PopIt();
}

}  // namespace Popit3D
