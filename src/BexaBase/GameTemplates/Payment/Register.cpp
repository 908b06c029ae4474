/*
 * Adds the card and cash payment components to the engine's registry, each under its full name.
 * The GameUtils bases that the key and the till build on are not added here.
 */
#include "BexaBase/GameTemplates/Payment/Register.h"

#include "BexaBase/GameTemplates/Payment/CardPaymentHandler.h"
#include "BexaBase/GameTemplates/Payment/CashContainer.h"
#include "BexaBase/GameTemplates/Payment/CashPaymentHandler.h"
#include "BexaBase/GameTemplates/Payment/PaymentButtonClickHandler.h"
#include "engine/data/Type.h"

namespace BexaBase::GameTemplates::Payment {

void Register() {
    auto& r = engine::Registry::Instance();
    // The prefix ends in a dot, so joining gives names like
    // "BexaBase.GameTemplates.Payment.CashContainer".
    const std::string space = "BexaBase.GameTemplates.Payment.";
    r.Add<CardPaymentHandler>(space + "CardPaymentHandler");
    r.Add<PaymentButtonClickHandler>(space + "PaymentButtonClickHandler");
    r.Add<CashPaymentHandler>(space + "CashPaymentHandler");
    r.Add<CashContainer>(space + "CashContainer");
}

}  // namespace BexaBase::GameTemplates::Payment
