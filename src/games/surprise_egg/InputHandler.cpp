/*
 * Turns a landing finger into a click on the egg manager. Start finds the 3D camera and builds the
 * layer mask, and Update casts a ray with both and hands over the collider it hits.
 */
#include "games/surprise_egg/InputHandler.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"

namespace SurpriseEgg {

void InputHandler::Describe(engine::Type<InputHandler>& type) {
    type.Field("_surpriseEggManager", &InputHandler::_surpriseEggManager)
        .Field("_layerMask", &InputHandler::_layerMask);
}

void InputHandler::Start() {
    _mainCamera = engine::Handle<engine::Camera>(engine::Camera::Main3D());
    if (_layerMask.empty()) return;
    // The mask starts with all bits set, so it must be emptied first or the named layers would
    // narrow nothing.
    mask_ = 0;
    for (const std::string& layer : _layerMask) mask_ |= engine::physics3d::Physics3D::LayerMask({layer});
}

void InputHandler::Update() {
    const auto& touches = engine::Input::Instance().Touches();
    // Only the landing frame passes, so a held finger clicks once.
    if (touches.empty() || touches.front().phase != engine::TouchPhase::Began) return;
    const engine::Camera* camera = _mainCamera.TryGet();
    SurpriseEggManager* manager = _surpriseEggManager.TryGet();
    if (!camera || !manager) return;
    const engine::Ray ray = camera->ScreenRay(touches.front().position);
    if (auto hit = engine::physics3d::Physics3D::Raycast(ray.origin, ray.direction, kReach, mask_))
        manager->OnClick(*hit.collider);
}

}  // namespace SurpriseEgg
