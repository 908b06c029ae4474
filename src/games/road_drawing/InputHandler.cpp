/*
 * Keeps a fixed pool of road drawing slots and hands a free one to each new touch. OnEnable fills
 * the pool with inactive copies; Update takes the first inactive slot, so a slot's active state
 * marks it as in use.
 */
#include "games/road_drawing/InputHandler.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Object.h"

namespace PathFollower3D {

void InputHandler::OnEnable() {
    if (!_mainCamera) _mainCamera = engine::Camera::Main3D();
    // Enabling the component again must not add a second set of slots.
    if (made_) return;
    made_ = true;
    for (int i = 0; i < _maxLines; ++i) {
        engine::Object& slot = Instantiate(*_lineGeneratorTemplate, &GetTransform());
        slot.SetActive(false);
        _lineGenerators.emplace_back(slot.GetComponent<LineGenerator>());
    }
}

void InputHandler::Update() {
    const auto& touches = engine::Input::Instance().Touches();
    if (touches.empty() || touches.front().phase != engine::TouchPhase::Began) return;
    // A road still being drawn blocks a new one even when other slots are free.
    if (std::any_of(_lineGenerators.begin(), _lineGenerators.end(),
                    [](const auto& slot) { return slot->GeneratingLine(); }))
        return;
    for (const auto& slot : _lineGenerators) {
        if (slot->IsActive()) continue;
        slot->Init(_groundCollider);
        slot->GetObject().SetActive(true);
        onDrawingStarted.Raise();
        return;
    }
}

}  // namespace PathFollower3D
