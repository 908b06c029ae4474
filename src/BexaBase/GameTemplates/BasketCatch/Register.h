#pragma once
// Registers the basket-catch components.

namespace BexaBase::GameTemplates::BasketCatch {
void Register();
}
