#pragma once
// Registers the popping components.

namespace BexaBase::GameTemplates::Popping {
void Register();
}
