/*
 * Moves the brush through a drag in answer to the drag handler's events, which Awake hooks up.
 * Press stops swipes from turning the object, Drag lines the model up with the handler's surface
 * normal, and Release sends the model back to its rest angles and the whole brush to where it
 * stood at Awake.
 */
#include "games/washing/Scrubber.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "games/interact3d/DragDropHandler.h"
#include "games/washing/InputHandler.h"

namespace WashingGame {

void Scrubber::Describe(engine::Type<Scrubber>& type) {
    type.Field("_scrubberTouchLayer", &Scrubber::_scrubberTouchLayer)
        .Field("_scrubberModel", &Scrubber::_scrubberModel)
        .Operation("Show", &Scrubber::Show)
        .Operation("Hide", &Scrubber::Hide);
}

void Scrubber::Awake() {
    _startPosition = GetTransform().Position();
    _inputHandler = FindComponent<InputHandler>();
    _dragDropHandler = GetObject().GetComponent<BexaCore3d::DragDropHandler>();
    if (_dragDropHandler) {
        _dragDropHandler->PointerDownEvent.AddListener([this] { Press(); });
        _dragDropHandler->DragEvent.AddListener([this] { Drag(); });
        _dragDropHandler->IncorrectEvent.AddListener([this] { Release(); });
    }
}

void Scrubber::Show() {
    GetObject().SetActive(true);
    if (_scrubberTouchLayer) _scrubberTouchLayer->SetActive(true);
}

void Scrubber::Hide() {
    GetObject().SetActive(false);
    if (_scrubberTouchLayer) _scrubberTouchLayer->SetActive(false);
}

// Sets the same flag as the hose does; left on, a finger moving the brush would turn the object
// under it too.
void Scrubber::SetTurning(bool allowed) {
    if (_inputHandler) _inputHandler->RotateObject = allowed;
}

void Scrubber::Press() { SetTurning(false); }

void Scrubber::Drag() {
    if (!_scrubberModel || !_dragDropHandler) return;
    const glm::vec3 normal = _dragDropHandler->NormalVector;
    // Too short a normal gives no direction to normalise, so the model keeps the rotation it had.
    if (glm::length(normal) < 1e-6f) return;
    const glm::vec3 forward = glm::normalize(normal);
    // Any up will do but one along the normal itself.
    const glm::vec3 up = std::abs(forward.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // Points the model's z axis along the normal.
    _scrubberModel->SetRotation(glm::quatLookAtLH(forward, up));
}

void Scrubber::Release() {
    SetTurning(true);
    // No new drag until the move home has ended, or it would pull against the tween. Both tweens
    // last kReturnSeconds, so the model settles as the brush arrives.
    if (_dragDropHandler) _dragDropHandler->IsDraggable = false;
    if (_scrubberModel) tween::LocalRotate(_scrubberModel, kRestAngles, kReturnSeconds, tween::RotateMode::Shortest);
    tween::Move(&GetTransform(), _startPosition, kReturnSeconds).OnComplete([this] {
        if (_dragDropHandler) _dragDropHandler->IsDraggable = true;
    });
}

}  // namespace WashingGame
