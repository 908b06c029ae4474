/*
 * Makes a block from the template at each press, carries it with the finger and settles its fate
 * at the release. `InstantiatedObject` ties the events together: the press fills it, drags move
 * what it names, and `CheckAndDrop` empties it before deciding. A block that fits is handed to its
 * movement controller to fall; one that does not is shaken and then destroyed.
 */
#include "games/hayblocks/CreateDraggable.h"

#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "games/hayblocks/BlockMovementController.h"
#include "games/hayblocks/Box.h"
#include "games/hayblocks/HayStackGridHandler.h"

namespace HayBlocks {

void CreateDraggable::Describe(engine::Type<CreateDraggable>& type) {
    type.Field("template", &CreateDraggable::template_)
        .Field("imageComponent", &CreateDraggable::imageComponent)
        .Field("duration", &CreateDraggable::duration)
        .Field("strength", &CreateDraggable::strength)
        .Field("randomness", &CreateDraggable::randomness)
        .Field("vibrato", &CreateDraggable::vibrato);
}

void CreateDraggable::SetImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (imageComponent) imageComponent->sprite = std::move(sprite);
}

glm::vec3 CreateDraggable::WorldPoint(glm::vec2 screen) const {
    const engine::Camera* camera = engine::Camera::Main();
    glm::vec3 w = camera ? camera->ScreenToWorld(screen) : glm::vec3(screen, 0);
    // Blocks live on the plane z 0, so the depth that comes from the camera is dropped.
    w.z = 0;
    return w;
}

void CreateDraggable::OnPointerDown(engine::PointerEvent& e) {
    if (!template_) return;
    const glm::vec3 p = WorldPoint(e.position);
    engine::Object& block = Instantiate(*template_);
    block.GetTransform().SetPosition(p);
    block.GetTransform().SetLocalEuler({0, 0, 0});
    InstantiatedObject = engine::Handle<engine::Object>(block);
    _isDragging = true;
    // The counter keeps the names of this item's blocks apart: the first ends in _0, the next in
    // _1.
    block.SetName(block.Name() + "_" + std::to_string(_counter));
    ++_counter;
    HayStackGridHandler* grid = HayStackGridHandler::Instance();
    if (grid) grid->SetBlocksParent(block.GetTransform());
    // Measured after the block gets its parent, so any shift from that is kept through the drag;
    // with none the offset is zero.
    Offset = block.GetTransform().Position() - p;
    if (grid) grid->onPointerDownEvent.Raise();
}

void CreateDraggable::Carry(glm::vec3 to) {
    InstantiatedObject->GetTransform().SetPosition(to);
    if (HayStackGridHandler* grid = HayStackGridHandler::Instance()) grid->onDragEvent.Raise();
}

void CreateDraggable::OnDrag(engine::PointerEvent& e) {
    if (!_isDragging || !InstantiatedObject) return;
    const glm::vec3 w = WorldPoint(e.position);
    Carry({RoundToCell(w.x + Offset.x), RoundToCell(w.y + Offset.y), 0});
}

void CreateDraggable::OnPointerUp(engine::PointerEvent&) {
    CheckAndDrop();
    if (HayStackGridHandler* grid = HayStackGridHandler::Instance()) grid->onPointerUpEvent.Raise();
}

void CreateDraggable::OnDrop(engine::PointerEvent&) {
    if (!_isDragging) return;
    CheckAndDrop();
    InstantiatedObject = {};
}

void CreateDraggable::CheckAndDrop() {
    if (!InstantiatedObject) return;
    engine::Object& block = *InstantiatedObject;
    // One check to a block: a later drag that ends over this item must not find the block it placed, and the drop
    // that follows a release on the item must not check it again.
    InstantiatedObject = {};
    auto* movement = block.GetComponent<BlockMovementController>();
    if (!movement) return;
    // Raises the block's drawing order for the fall; `RegisterBlock` sets it back to 0 at the
    // landing.
    movement->UpdateSortingLayer();
    // Tests the place where the finger left the block: every box must be inside the bounds and on
    // a free cell, or the block is refused.
    if (movement->IsValidDropPosition()) {
        movement->DropInToTheGrid();
        if (HayStackGridHandler* grid = HayStackGridHandler::Instance()) grid->AddToGeneratedList(*movement);
    } else {
        RemoveTheBlock(block);
    }
}

void CreateDraggable::RemoveTheBlock(engine::Object& block) {
    // Makes `IsBusy` true, so a finger cannot pick the block up while it shakes.
    if (auto* movement = block.GetComponent<BlockMovementController>()) movement->MarkRejected();
    // The shake ends later, when the block or this item may be gone, so the callback holds handles
    // and tests both.
    const engine::Handle<engine::Object> handle(block);
    const engine::Handle<CreateDraggable> self(this);
    tween::ShakePosition(block.GetTransform(), strength, duration, vibrato).OnComplete([handle, self] {
        if (handle && self) self->Destroy(*handle);
    });
    if (HayStackGridHandler* grid = HayStackGridHandler::Instance()) grid->onInCorrectPlacementEvent.Raise();
}

void CreateSmoothDraggable::OnDrag(engine::PointerEvent& e) {
    if (!InstantiatedObject) return;
    // No rounding here: the block stays at the finger's exact place until the release.
    Carry(WorldPoint(e.position) + Offset);
}

void CreateSmoothDraggable::OnPointerUp(engine::PointerEvent& e) {
    if (InstantiatedObject) {
        engine::Transform& t = InstantiatedObject->GetTransform();
        glm::vec3 p = t.Position();
        // Snapped before the base class checks the drop, because that check floors x: 2.6 would
        // count as column 2, but snaps to 3, while 2.5 snaps to 2. The height is left as it is,
        // for the fall to settle.
        p.x = SnapToColumn(p.x);
        t.SetPosition(p);
    }
    CreateDraggable::OnPointerUp(e);
}

}  // namespace HayBlocks
