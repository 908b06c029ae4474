/*
 * Turns a press, drag and release on a resting block into a move of its whole stack. The press
 * gathers the stack in the grid handler and notes the offset from finger to block; drags then
 * place this block, and those above follow by their own routines. `Release` asks the grid whether
 * the stack may fall or must go back. `pressTaken_` links the steps: without an accepted press,
 * drag and release do nothing.
 */
#include "games/hayblocks/BlockInputHandler.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "games/hayblocks/BlockMovementController.h"
#include "games/hayblocks/Box.h"
#include "games/hayblocks/HayStackGridHandler.h"

namespace HayBlocks {

namespace {
/// A pointer at the screen's very corner is no real finger position.
constexpr float kNoPointer = 1e-10f;
}  // namespace

void BlockInputHandler::Awake() { _blockMovement = GetObject().GetComponent<BlockMovementController>(); }

glm::vec3 BlockInputHandler::WorldPoint(glm::vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorld(screen) : glm::vec3(screen, 0);
}

void BlockInputHandler::OnPointerDown(engine::PointerEvent& e) {
    HayStackGridHandler* grid = HayStackGridHandler::Instance();
    // A block on its way down holds no cells and would start a second fall; one shaken off is going.
    pressTaken_ = grid && _blockMovement && !_blockMovement->IsBusy();
    if (!pressTaken_) return;
    IsDragging = true;
    const glm::vec3 w = WorldPoint(e.position);
    const glm::vec3 p = GetTransform().Position();
    _offset = {p.x - w.x, p.y - w.y};
    // The grid's stack has to be set up first, because `UpdateStackPositions` marks and adds
    // blocks in it.
    grid->SetUpStackBlocks();
    _blockMovement->UpdateStackPositions();
    grid->onPointerDownEvent.Raise();
}

void BlockInputHandler::OnDrag(engine::PointerEvent& e) {
    if (!IsDragging || !pressTaken_) return;
    const glm::vec2 s = e.position;
    if (s.x * s.x + s.y * s.y < kNoPointer) return;
    const glm::vec3 w = WorldPoint(s);
    // With the block at x 3 and the press at 3.4 the offset is -0.4; a finger at 4.8 then gives
    // 4.4, which rounds to column 4.
    GetTransform().SetPosition({RoundToCell(w.x + _offset.x), RoundToCell(w.y + _offset.y), 0});
    _blockMovement->onBlockDragged.Raise();
}

void BlockInputHandler::OnPointerUp(engine::PointerEvent&) {
    if (!pressTaken_) return;
    Release();
}

void BlockInputHandler::Release() {
    // Cleared first, so another pointer-up without a new press ends at the check in `OnPointerUp`.
    pressTaken_ = false;
    IsDragging = false;
    HayStackGridHandler* grid = HayStackGridHandler::Instance();
    if (!grid || !_blockMovement) return;
    if (grid->IsTheDropIsValid()) {
        grid->RemoveAllTracks();
        grid->SetStackFall();
    } else {
        grid->RevertTheStackMovement();
        _blockMovement->PlayDust();
        grid->onInCorrectPlacementEvent.Raise();
    }
    grid->onPointerUpEvent.Raise();
    _blockMovement->onBlockTapped.Raise();
}

void BlockSmoothInputHandler::OnDrag(engine::PointerEvent& e) {
    if (!IsDragging || !pressTaken_) return;
    const glm::vec2 s = e.position;
    if (s.x * s.x + s.y * s.y < kNoPointer) return;
    const glm::vec3 w = WorldPoint(s);
    GetTransform().SetPosition({w.x + _offset.x, w.y + _offset.y, 0});
    _blockMovement->onBlockDragged.Raise();
}

void BlockSmoothInputHandler::OnPointerUp(engine::PointerEvent&) {
    if (!pressTaken_) return;
    IsDragging = false;
    // The free drag leaves the stack at fractions such as x 4.4, so it is snapped before `Release`
    // judges the drop.
    if (HayStackGridHandler* grid = HayStackGridHandler::Instance()) grid->SnapAllTheBlocks();
    Release();
}

}  // namespace HayBlocks
