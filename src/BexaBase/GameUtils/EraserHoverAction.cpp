/*
 * Fades out the sprites of the container under a dragged piece and counts the containers that have
 * become fully transparent. Draggable's hover call picks the container; then either FixedUpdate
 * fades it steadily while the colliders overlap, or, without HoldToErase, a contact takes off one
 * fixed amount. The release checks the count against the goal.
 */
#include "BexaBase/GameUtils/EraserHoverAction.h"

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "engine/scene/World.h"
#include "utilities/Collider2DExtension.h"
#include "utilities/ComponentExtensions.h"

namespace BexaBase::GameUtils {

void EraserHoverAction::Describe(engine::Type<EraserHoverAction>& type) {
    type.Field("AlphaChangePerSecond", &EraserHoverAction::AlphaChangePerSecond)
        .Field("HoldToErase", &EraserHoverAction::HoldToErase)
        .Field("TemplateToInstantiate", &EraserHoverAction::TemplateToInstantiate)
        .Field("NumItemsToErase", &EraserHoverAction::NumItemsToErase)
        .Field("AutoResetPosition", &EraserHoverAction::AutoResetPosition)
        .Field("OnItemErase", &EraserHoverAction::OnItemErase)
        .Field("OnAllItemsErased", &EraserHoverAction::OnAllItemsErased);
}

void EraserHoverAction::Start() {
    auto* draggable = GetObject().GetComponent<Draggable>();
    if (!draggable) throw std::runtime_error("an eraser needs a draggable on its object");
    draggableInteractionCollider_ = engine::Handle<engine::physics2d::Collider2D>(draggable->GetInteractionCollider());
    // A placeholder until the first hover; container_ is still empty then, and both places that
    // test the overlap check it first.
    containerInteractionCollider_ = draggableInteractionCollider_;
}

bool EraserHoverAction::Overlapping() const {
    return draggableInteractionCollider_ && containerInteractionCollider_ &&
           utilities::Collider2DExtension::IsOverlapping(*draggableInteractionCollider_,
                                                         *containerInteractionCollider_);
}

void EraserHoverAction::OnDrag(Draggable&, Container& container) {
    // Without HoldToErase, erase_ is false while the piece touches the current container, so
    // nothing more is removed until a drag event finds it clear.
    if (!HoldToErase && !erase_) return;
    if (container_.TryGet() != &container) {
        container_ = engine::Handle<Container>(&container);
        containerInteractionCollider_ =
            engine::Handle<engine::physics2d::Collider2D>(container.GetInteractionCollider());
        auto* group = container.GetObject().GetComponent<SpriteRendererGroup>();
        if (!group) {
            group = &container.GetObject().AddComponent<SpriteRendererGroup>();
            group->PopulateSpriteRenderersWithChildren();
        }
        spriteRendererGroup_ = engine::Handle<SpriteRendererGroup>(group);
    }
    // The rate serves here as the whole amount for one step: 0.25 clears an opaque item in four.
    if (!HoldToErase && erase_) Erase(AlphaChangePerSecond);
}

void EraserHoverAction::OnDrag(engine::PointerEvent&) {
    if (container_) erase_ = !Overlapping();
}

void EraserHoverAction::FixedUpdate() {
    if (!HoldToErase || !container_ || !containerInteractionCollider_) return;
    // The collider that Erase disables at zero alpha keeps a finished item from being counted
    // again.
    if (!containerInteractionCollider_->Enabled() || !Overlapping()) return;
    // A rate of 0.5 with a step of 0.02 seconds removes 0.01, so an opaque item lasts about two
    // seconds.
    Erase(AlphaChangePerSecond * float(Time().deltaTime));
}

// Callers must have a live container_, since it is dereferenced once the alpha reaches zero.
void EraserHoverAction::Erase(float amount) {
    if (!spriteRendererGroup_ || spriteRendererGroup_->spriteRenderers.empty()) return;
    glm::vec4 color = spriteRendererGroup_->Color();
    color.a -= amount;
    spriteRendererGroup_->SetColor(color);
    if (color.a > 0) return;
    Container& item = *container_;
    if (TemplateToInstantiate) Instantiate(*TemplateToInstantiate, &item.GetTransform());
    if (containerInteractionCollider_) containerInteractionCollider_->SetEnabled(false);
    item.OnHoverEnterEvent.Raise();
    OnItemErase.Raise(engine::Handle<engine::Transform>(&item.GetTransform()));
    ++itemsErased_;
}

void EraserHoverAction::OnPointerUp(Draggable& draggable, Container*) {
    // Takes the place of the shake or return that the rejected drop has just begun.
    if (AutoResetPosition) draggable.ResetPosition(Draggable::ObjectResetType::ResetPosition, kReturnSeconds);
    // The count is read after the delay, so an item finished in the meantime is included; each
    // release at or above the goal raises the event.
    utilities::ComponentExtensions::Invoke(
        *this,
        [this] {
            if (itemsErased_ >= NumItemsToErase) OnAllItemsErased.Raise();
        },
        kAllErasedCheckDelay);
}

}  // namespace BexaBase::GameUtils
