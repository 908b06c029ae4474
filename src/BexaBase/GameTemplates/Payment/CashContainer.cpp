/*
 * Accepts dragged notes of the matching tag, reveals one inner note for each and raises the
 * interaction event; other tags are refused before anything changes. `_innerIndexCount` is the
 * index of the next inner note to reveal.
 */
#include "BexaBase/GameTemplates/Payment/CashContainer.h"

#include "BexaBase/GameTemplates/Payment/CashPaymentHandler.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "platform/Log.h"

namespace BexaBase::GameTemplates::Payment {

void CashContainer::Describe(engine::Type<CashContainer>& type) {
    type.Base<GameUtils::Container>()
        .Field("innerObjectList", &CashContainer::innerObjectList)
        .Check([](const CashContainer& c) -> std::string {
            // Two notes of each of three kinds can be asked for, so the list needs at least 6
            // entries.
            if (int(c.innerObjectList.size()) < CashPaymentHandler::kMostNotes)
                return "the till shows fewer notes inside than a child may be asked to pay";
            return "";
        });
}

bool CashContainer::OnHandlingObject(GameUtils::Draggable& draggable) {
    if (draggable.tagToCompare != tagToCompare) return false;
    platform::Log("Entity {} interacted with {}", draggable.GetObject().Name(), GetObject().Name());
    if (_innerIndexCount < int(innerObjectList.size())) {
        if (const auto& inner = innerObjectList[size_t(_innerIndexCount)]) {
            inner->SetActive(true);
            tween::Scale(engine::Handle<engine::Transform>(&inner->GetTransform()), 0.f, kPopSeconds).From();
        }
        // An empty entry uses up its turn too, so the count keeps step with the notes taken until
        // the list ends.
        ++_innerIndexCount;
    }
    onHandleInteraction.Raise(engine::Handle<engine::Transform>(&draggable.GetTransform()));
    return true;
}

}  // namespace BexaBase::GameTemplates::Payment
