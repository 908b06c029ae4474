#pragma once
// Registers the payment games' components.

namespace BexaBase::GameTemplates::Payment {
void Register();
}
