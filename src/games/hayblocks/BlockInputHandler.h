#pragma once
// The finger on a hay block in the grid: a press picks it up with all that rests on it, a drag carries them on whole
// units, a release drops them or sends them back.

#include <glm/glm.hpp>

#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
}

namespace HayBlocks {

class BlockMovementController;

/// On a block's root beside its BlockMovementController.
class BlockInputHandler : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::DragHandler,
                          public engine::PointerUpHandler {
public:
    static void Describe(engine::Type<BlockInputHandler>&) {}

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

    bool IsDragging = false;

protected:
    void Awake() override;
    glm::vec3 WorldPoint(glm::vec2 screen) const;
    /// The release once the stack stands where it is to go.
    void Release();

    glm::vec2 _offset{0};
    engine::Handle<BlockMovementController> _blockMovement;
    /// Whether the press now under way picked the block up; one on a falling or shaken-off block does not.
    bool pressTaken_ = false;
};

/// Carries the block freely and snaps the stack onto whole cells at the release.
class BlockSmoothInputHandler : public BlockInputHandler {
public:
    static void Describe(engine::Type<BlockSmoothInputHandler>& type) { type.Base<BlockInputHandler>(); }

    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
};

}  // namespace HayBlocks
