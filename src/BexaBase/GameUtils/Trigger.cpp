/*
 * Compares the containers overlapping now with those remembered from the frame before, and raises
 * enter, stay or exit for the difference. Update clears the marks, sets them again for each match,
 * and treats what is left unmarked as gone.
 */
#include "BexaBase/GameUtils/Trigger.h"

#include <algorithm>

#include "BexaBase/GameUtils/Container.h"

namespace BexaBase::GameUtils {

void Trigger::Describe(engine::Type<Trigger>& type) {
    type.Base<Entity>()
        .Field("OnTouchEnter", &Trigger::OnTouchEnter)
        .Field("OnTouchStay", &Trigger::OnTouchStay)
        .Field("OnTouchExit", &Trigger::OnTouchExit);
}

void Trigger::Update() {
    const auto overlaps = OverlappingInteractionColliders();
    for (auto& entry : touchingEntities_) entry.second = false;
    for (auto* collider : overlaps) {
        // The container is looked up on the parent of the collider's object, not on the object
        // itself.
        engine::Object* parent = collider->GetObject().Parent();
        auto* container = parent ? parent->GetComponent<Container>() : nullptr;
        if (!container || container->tagToCompare != tagToCompare) continue;
        auto it = std::find_if(touchingEntities_.begin(), touchingEntities_.end(),
                               [&](const auto& e) { return e.first.TryGet() == container; });
        engine::Handle<Container> alive(container);
        if (it != touchingEntities_.end()) {
            // A container found through two colliders in one frame gets enter for the first and
            // stay for the second.
            it->second = true;
            OnTouchStay.Raise();
            if (alive) alive->OnHoverStayEvent.Raise();
        } else {
            touchingEntities_.emplace_back(alive, true);
            OnTouchEnter.Raise();
            if (alive) alive->OnHoverEnterEvent.Raise();
        }
    }
    // Exits are raised from a copy, after the list itself has been cleaned.
    auto left = touchingEntities_;
    std::erase_if(touchingEntities_, [](const auto& e) { return !e.second; });
    for (auto& [container, touched] : left) {
        if (touched) continue;
        OnTouchExit.Raise();
        if (container) container->OnHoverExitEvent.Raise();
    }
}

}  // namespace BexaBase::GameUtils
