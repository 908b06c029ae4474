#pragma once
// Picks up the hovered item, carries it at a chosen side of the tool, and drops it into another container or puts
// it back.

#include <string>

#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/HoverAction.h"
#include "engine/data/Type.h"

namespace BexaBase::GameUtils {

class SpriteRendererGroup;

/// The tool carries `pickContainerTag` while empty and `dropContainerTag` while holding an item.
class ForcepsHoverAction : public HoverAction {
public:
    static void Describe(engine::Type<ForcepsHoverAction>& type);

    void OnPointerDown(Draggable& draggable) override;
    void OnDrag(Draggable& draggable, Container& container) override;
    void OnPointerUp(Draggable& draggable, Container* container) override;

    engine::Transform* HoldingObject() const { return holdingObjectTransform_.TryGet(); }

    std::string pickContainerTag;
    std::string dropContainerTag;
    glm::vec3 followOffset{0};
    glm::vec3 dropOffset{0};
    Draggable::AnchorDirection anchorDirection = Draggable::AnchorDirection::MiddleCenter;

    static constexpr float kPlaceSeconds = 0.5f;

protected:
    /// The carried item's local position at the anchor, from the two touch colliders' world bounds.
    virtual glm::vec3 AnchorOffset(Draggable& tool, Container& item) const;
    /// The older tool leaves the item's draw layer alone.
    virtual bool MovesToSelectionLayer() const { return true; }

private:
    engine::Handle<engine::Transform> holdingObjectTransform_;
    engine::Handle<engine::Transform> holdingObjectParentTransform_;
    glm::vec3 holdingObjectInitialPosition_{0};
    engine::Handle<SpriteRendererGroup> spriteRendererGroup_;
    std::string prevSortingLayer_;
};

/// The older tool: the same steps with a simpler anchor (half sizes added) and no draw-layer handling.
class Forceps : public ForcepsHoverAction {
public:
    static void Describe(engine::Type<Forceps>& type) { type.Base<ForcepsHoverAction>(); }

protected:
    glm::vec3 AnchorOffset(Draggable& tool, Container& item) const override;
    bool MovesToSelectionLayer() const override { return false; }
};

}  // namespace BexaBase::GameUtils
