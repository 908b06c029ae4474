#pragma once
// Registers the whack-a-mole components.

namespace BexaBase::GameTemplates::WhackAMole {
void Register();
}
