#pragma once
// The drop half of the kit's drag-and-drop protocol: takes matching pieces, places them and reports hovers.

#include <vector>

#include "BexaBase/GameUtils/Entity.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameUtils {

class Draggable;

/// Accepts a draggable of the same tag: re-parents it into a slot, scales, turns and re-layers it.
class Container : public Entity {
public:
    enum class AnimationType { Linear, Jump };

    static void Describe(engine::Type<Container>& type);

    /// The accept test and placement; true when the piece was taken.
    virtual bool OnHandlingObject(Draggable& draggable);
    /// The hover test: true for an acceptable piece; the first one starts the hover.
    bool OnHandlingHoverObject(Draggable& draggable);
    void SetSortingLayer(Draggable& piece);
    void ResetComponent();
    void SetAcceptObjects(bool value) { acceptObjects = value; }
    bool IsHovered() const { return hoverCollider_ != selfCollider_; }
    int PositionIndex() const { return positionIndex_; }

    bool acceptObjects = true;
    bool setSortingLayer = false;
    std::string sortingLayer;
    engine::Handle<engine::Transform> storageParent;
    engine::EventList<engine::Handle<engine::Transform>> onHandleInteraction;
    engine::EventList<> onHandleTweenCompletion;
    engine::EventList<> OnHoverEnterEvent, OnHoverStayEvent, OnHoverExitEvent;
    engine::EventList<> OnHoverInteractionEvent;
    bool setPositionOnHandle = true;
    bool useFixedPositions = false;
    std::vector<glm::vec3> fixedPositions;
    glm::vec3 minStoragePosition{0}, maxStoragePosition{0};
    bool animate = false;
    AnimationType animationType = AnimationType::Linear;
    float animDuration = 0.5f;
    float jumpHeight = 1;
    bool setScaleOnHandle = false;
    float childLocalScale = 0;
    float scalingDuration = 0.5f;
    bool setRotationOnHandle = false;
    glm::vec3 childLocalRotation{0};
    float rotationDuration = 0.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    bool Accepts(const Draggable& draggable) const;
    void EndHover();
    glm::vec3 NextSlot();

    int positionIndex_ = 0;
    engine::Handle<engine::physics2d::Collider2D> hoverCollider_;
    engine::Handle<engine::physics2d::Collider2D> selfCollider_;
};

}  // namespace BexaBase::GameUtils

GILVO_ENUM_NAMES(BexaBase::GameUtils::Container::AnimationType, "Linear", "Jump")
