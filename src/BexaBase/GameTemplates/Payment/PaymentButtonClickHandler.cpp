/*
 * Passes a tap on a key to the card handler and turns the verdict into events: the tap and the
 * correct sound, or the wrong sound alone.
 */
#include "BexaBase/GameTemplates/Payment/PaymentButtonClickHandler.h"

#include "BexaBase/GameTemplates/Payment/CardPaymentHandler.h"

namespace BexaBase::GameTemplates::Payment {

void PaymentButtonClickHandler::Describe(engine::Type<PaymentButtonClickHandler>& type) {
    type.Base<GameUtils::Tappable>()
        .Field("playCorrectSoundEvent", &PaymentButtonClickHandler::playCorrectSoundEvent)
        .Field("playWrongSoundEvent", &PaymentButtonClickHandler::playWrongSoundEvent);
}

void PaymentButtonClickHandler::OnPointerUp(engine::PointerEvent&) {
    if (!WasTap()) return;
    auto handler = CardPaymentHandler::Instance();
    // CheckPattern returns false for a complete code, so without this exit late taps would play
    // the wrong sound.
    if (!handler || handler->IsComplete()) return;
    if (handler->CheckPattern(engine::Handle<engine::Object>(&GetObject()))) {
        onTap.Raise();
        playCorrectSoundEvent.Raise();
    } else {
        playWrongSoundEvent.Raise();
    }
}

}  // namespace BexaBase::GameTemplates::Payment
