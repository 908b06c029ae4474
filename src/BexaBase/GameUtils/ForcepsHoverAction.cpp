/*
 * Lets a dragged tool pick up one item, carry it against a chosen side, and set it down in a
 * container or return it. The press sets the tag for a pick-up, the first accepted hover takes the
 * item and switches the tag, and the release places or returns it. holdingObjectTransform_ is the
 * shared state: while it is set no other item is taken, and it clears only when the closing move
 * has ended.
 */
#include "BexaBase/GameUtils/ForcepsHoverAction.h"

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/SortingLayers.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace BexaBase::GameUtils {
namespace {

using Anchor = Draggable::AnchorDirection;

// -1 for the left (bottom) column (row), +1 for the right (top), 0 for the centre (middle).
int Column(Anchor a) {
    // Anchors are numbered row by row from the top left, three to a row: value 5 gives 5 % 3 = 2,
    // the right column, and 5 / 3 = 1, the middle row.
    const int i = int(a) % 3;
    return i == 0 ? -1 : i == 2 ? 1 : 0;
}
int Row(Anchor a) {
    // Rows count downwards while y grows upwards, so row 0 maps to +1.
    const int i = int(a) / 3;
    return i == 0 ? 1 : i == 2 ? -1 : 0;
}

// Syncs first, so that the bounds reflect transforms moved since the last physics step. An entity
// without a touch collider counts as a box of no size at its own position.
engine::physics2d::Bounds2D TouchBounds(const Entity& entity) {
    engine::physics2d::Physics2D::SyncTransforms();
    auto* collider = entity.GetTouchCollider();
    return collider ? collider->Bounds() : engine::physics2d::Bounds2D{entity.GetTransform().Position(), {}};
}

}  // namespace

void ForcepsHoverAction::Describe(engine::Type<ForcepsHoverAction>& type) {
    type.Field("pickContainerTag", &ForcepsHoverAction::pickContainerTag)
        .Field("dropContainerTag", &ForcepsHoverAction::dropContainerTag)
        .Field("followOffset", &ForcepsHoverAction::followOffset)
        .Field("dropOffset", &ForcepsHoverAction::dropOffset)
        .Field("anchorDirection", &ForcepsHoverAction::anchorDirection);
}

void ForcepsHoverAction::OnPointerDown(Draggable& draggable) { draggable.SetTagToCompare(pickContainerTag); }

// Takes each edge relative to its own transform, so a collider set off from its pivot still lines
// up. With the tool at x 2 and its right edge at 3, and the item at 10 with its left edge at 9.5,
// a right anchor gives 1 - (-0.5) = 1.5. Under an unscaled, unrotated tool the item then sits at
// 3.5 and its left edge meets the tool's at 3. A centred axis stays 0.
glm::vec3 ForcepsHoverAction::AnchorOffset(Draggable& tool, Container& item) const {
    const auto t = TouchBounds(tool), i = TouchBounds(item);
    const glm::vec3 toolAt = tool.GetTransform().Position(), itemAt = item.GetTransform().Position();
    glm::vec3 offset{0};
    const int column = Column(anchorDirection), row = Row(anchorDirection);
    if (column < 0) offset.x = (t.Min().x - toolAt.x) - (i.Max().x - itemAt.x);
    if (column > 0) offset.x = (t.Max().x - toolAt.x) - (i.Min().x - itemAt.x);
    if (row > 0) offset.y = (t.Max().y - toolAt.y) - (i.Min().y - itemAt.y);
    if (row < 0) offset.y = (t.Min().y - toolAt.y) - (i.Max().y - itemAt.y);
    return offset;
}

// Works from sizes alone: half widths of 1 and 0.5 put a right-hand item at x 1.5, wherever the
// colliders sit relative to their transforms.
glm::vec3 Forceps::AnchorOffset(Draggable& tool, Container& item) const {
    const auto t = TouchBounds(tool), i = TouchBounds(item);
    return {float(Column(anchorDirection)) * (t.extents.x + i.extents.x),
            float(Row(anchorDirection)) * (t.extents.y + i.extents.y), 0};
}

void ForcepsHoverAction::OnDrag(Draggable& draggable, Container& container) {
    // Hover steps keep coming while an item is carried, now from drop containers too; they must
    // not be taken as a new pick-up.
    if (holdingObjectTransform_) return;
    draggable.SetTagToCompare(dropContainerTag);
    engine::Transform& item = container.GetTransform();
    holdingObjectTransform_ = engine::Handle<engine::Transform>(&item);
    // Parent and world position are saved before SetParent, since afterwards the parent is the
    // tool. A rejected drop needs both.
    holdingObjectParentTransform_ = engine::Handle<engine::Transform>(item.Parent());
    holdingObjectInitialPosition_ = item.Position();
    const glm::vec3 anchor = AnchorOffset(draggable, container);
    item.SetParent(&draggable.GetTransform(), true);
    item.SetLocalPosition(anchor + followOffset);
    if (!MovesToSelectionLayer()) return;
    auto* group = container.GetObject().GetComponent<SpriteRendererGroup>();
    if (!group) {
        group = &container.GetObject().AddComponent<SpriteRendererGroup>();
        group->PopulateSpriteRenderersWithChildren();
    }
    spriteRendererGroup_ = engine::Handle<SpriteRendererGroup>(group);
    // The layer has to be read before it is overwritten below. A group with no renderers sets no
    // previous layer here.
    if (!group->spriteRenderers.empty()) prevSortingLayer_ = group->SortingLayer();
    group->SetSortingLayer(std::string(SortingLayers::Selection));
}

void ForcepsHoverAction::OnPointerUp(Draggable& draggable, Container* container) {
    // Runs ahead of the check for a held item, and an empty name means there is no layer to go
    // back to.
    if (spriteRendererGroup_ && !prevSortingLayer_.empty()) spriteRendererGroup_->SetSortingLayer(prevSortingLayer_);
    if (!holdingObjectTransform_) return;
    engine::Handle<engine::Transform> item = holdingObjectTransform_;
    engine::Handle<ForcepsHoverAction> self(this);
    engine::Handle<Draggable> tool(&draggable);
    if (container) {
        item->SetParent(&container->GetTransform(), true);
        // The item glides in the container's local space. The hold and the tag change back only at
        // the end, so nothing new is picked up in that half second. Handles are captured because
        // the action or the tool may be gone by then.
        tween::LocalMove(item, dropOffset, kPlaceSeconds).Ease(tween::InOutSine).OnComplete([self, tool] {
            if (!self) return;
            self->holdingObjectTransform_.Reset();
            if (tool) tool->SetTagToCompare(self->pickContainerTag);
        });
        draggable.ResetPosition(Draggable::ObjectResetType::ResetPosition, kPlaceSeconds);
    } else {
        draggable.SetTagToCompare(pickContainerTag);
        item->SetParent(holdingObjectParentTransform_.TryGet(), true);
        // The way back runs in world space, to the position saved at pick-up. The tag is already
        // the pick-up one, but the hold still blocks a new pick-up until the item has arrived.
        tween::Move(item, holdingObjectInitialPosition_, kPlaceSeconds).Ease(tween::InOutSine).OnComplete([self] {
            if (self) self->holdingObjectTransform_.Reset();
        });
    }
}

}  // namespace BexaBase::GameUtils
