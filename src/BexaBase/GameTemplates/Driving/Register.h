#pragma once
// Registers the driving game components.

namespace BexaBase::GameTemplates::Driving {
void Register();
}
