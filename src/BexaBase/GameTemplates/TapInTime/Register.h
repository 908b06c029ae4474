#pragma once
// Registers the tap-in-time components.

namespace BexaBase::GameTemplates::TapInTime {
void Register();
}
