#pragma once
// Registers the pooled vertical shooter's components.

namespace BexaBase::GameTemplates::VerticalShooter {
void Register();
}
