#pragma once
// A key of the card reader's keypad.

#include "BexaBase/GameUtils/Tappable.h"
#include "engine/scene/EventList.h"

namespace BexaBase::GameTemplates::Payment {

/// On a tap, asks the game's card handler whether this key is the next of the code and raises the tap and the right
/// sound, or the wrong sound. A longer press does nothing, and so does any tap once the code is complete.
class PaymentButtonClickHandler : public GameUtils::Tappable {
public:
    static void Describe(engine::Type<PaymentButtonClickHandler>& type);

    void OnPointerUp(engine::PointerEvent& e) override;

    engine::EventList<> playCorrectSoundEvent;
    engine::EventList<> playWrongSoundEvent;
};

}  // namespace BexaBase::GameTemplates::Payment
