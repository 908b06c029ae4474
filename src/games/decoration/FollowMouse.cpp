/*
 * Moves the object under the first touch each frame, and leaves it where it was when there is
 * none.
 */
#include "games/decoration/FollowMouse.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

void FollowMouse::Awake() { _mainCamera = engine::Handle<engine::Camera>(engine::Camera::Main()); }

void FollowMouse::LateUpdate() {
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty()) return;
    const glm::vec2 pointer = touches.front().position;
    // On a screen 1400 high the limit is 1000.
    if (pointer.y > engine::Screen::Height() / kPanelBand) return;
    // Looked up again in case Awake found no camera.
    if (!_mainCamera) _mainCamera = engine::Handle<engine::Camera>(engine::Camera::Main());
    if (!_mainCamera) return;
    glm::vec3 world = _mainCamera->ScreenToWorld(pointer);
    world.z = _mainCamera->GetTransform().Position().z + kDepth;
    GetTransform().SetPosition(world);
}
