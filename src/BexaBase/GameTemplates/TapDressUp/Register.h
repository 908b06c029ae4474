#pragma once
// Registers the tap dress-up game's components.

namespace BexaBase::GameTemplates::TapDressUp {
void Register();
}
