#pragma once
// Registers the fruit game's components.

namespace BexaBase::GameTemplates::FruitSlicing {
void Register();
}
