/*
 * Keeps a list of the containers the tool is over and reports their enter, stay and exit. OnDrag
 * adds a container and raises enter; FixedUpdate then tests each entry for overlap and raises stay
 * or exit. Lifting the finger does not clear the list, so stay events go on while the tool rests
 * on a container.
 */
#include "BexaBase/GameUtils/TriggerHoverAction.h"

#include <stdexcept>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"

namespace BexaBase::GameUtils {
void TriggerHoverAction::Describe(engine::Type<TriggerHoverAction>& type) {
    type.Field("AutoResetPosition", &TriggerHoverAction::AutoResetPosition)
        .Field("OnEnterEvent", &TriggerHoverAction::OnEnterEvent)
        .Field("OnStayEvent", &TriggerHoverAction::OnStayEvent)
        .Field("OnExitEvent", &TriggerHoverAction::OnExitEvent);
}

void TriggerHoverAction::Start() {
    // The draggable must sit on the same object, since its interaction collider is the one tested
    // against the containers.
    auto* draggable = GetObject().GetComponent<Draggable>();
    if (!draggable) throw std::runtime_error("a hover action needs a draggable on its object");
    draggable_ = engine::Handle<Draggable>(draggable);
    selfCollider_ = engine::Handle<engine::physics2d::Collider2D>(draggable_->GetInteractionCollider());
}

void TriggerHoverAction::OnDrag(Draggable&, Container& container) {
    // A container already listed is not entered again; it must first leave through FixedUpdate.
    for (auto& e : entities_)
        if (e.TryGet() == &container) return;
    entities_.emplace_back(&container);
    OnEnterEvent.Raise(engine::Handle<Entity>(&container));
}

void TriggerHoverAction::FixedUpdate() {
    for (size_t i = 0; i < entities_.size(); ++i) {
        // A copy of the handle, because the exit event still needs it after the entry is erased.
        engine::Handle<Container> entity = entities_[i];
        engine::Handle<engine::physics2d::Collider2D> other;
        if (entity) other = engine::Handle<engine::physics2d::Collider2D>(entity->GetInteractionCollider());
        if (Overlap(selfCollider_, other)) {
            OnStayEvent.Raise(engine::Handle<Entity>(entity));
        } else {
            // Removed at once: the entry that moves into this place is looked at on the next step.
            entities_.erase(entities_.begin() + std::ptrdiff_t(i));
            OnExitEvent.Raise(engine::Handle<Entity>(entity));
        }
    }
}

void TriggerHoverAction::OnPointerUp(Draggable& draggable, Container*) {
    if (AutoResetPosition) draggable.ResetPosition(Draggable::ObjectResetType::ResetPosition, kReturnSeconds);
}

}  // namespace BexaBase::GameUtils
