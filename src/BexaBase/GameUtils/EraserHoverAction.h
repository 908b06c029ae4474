#pragma once
// Rubbing or holding the tool over a hovered item fades it out; counts the items erased.

#include "BexaBase/GameUtils/HoverAction.h"
#include "engine/data/Type.h"
#include "engine/input/PointerEvents.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameUtils {

class SpriteRendererGroup;

/// Hold mode erases continuously while overlapping; rub mode erases one step each time the tool comes onto the item.
class EraserHoverAction : public HoverAction, public engine::DragHandler {
public:
    static void Describe(engine::Type<EraserHoverAction>& type);

    void OnPointerDown(Draggable&) override {}
    void OnDrag(Draggable& draggable, Container& container) override;
    void OnPointerUp(Draggable& draggable, Container* container) override;
    /// The tool's own drag events, after its draggable's: rubbing counts only a return onto the item.
    void OnDrag(engine::PointerEvent& e) override;

    int ItemsErased() const { return itemsErased_; }

    float AlphaChangePerSecond = 0.2f;
    bool HoldToErase = false;
    engine::Handle<engine::Object> TemplateToInstantiate;
    int NumItemsToErase = 0;
    bool AutoResetPosition = false;
    engine::EventList<engine::Handle<engine::Transform>> OnItemErase;
    engine::EventList<> OnAllItemsErased;

    static constexpr float kAllErasedCheckDelay = 0.5f;

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void Erase(float amount);
    bool Overlapping() const;

    engine::Handle<Container> container_;
    engine::Handle<engine::physics2d::Collider2D> containerInteractionCollider_;
    engine::Handle<engine::physics2d::Collider2D> draggableInteractionCollider_;
    engine::Handle<SpriteRendererGroup> spriteRendererGroup_;
    bool erase_ = true;
    int itemsErased_ = 0;
};

}  // namespace BexaBase::GameUtils
