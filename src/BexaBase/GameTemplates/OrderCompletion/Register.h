#pragma once
// Registers the shop order game's components.

namespace BexaBase::GameTemplates::OrderCompletion {
void Register();
}
