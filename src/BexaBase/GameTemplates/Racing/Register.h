#pragma once
// Registers the racing game's components.

namespace BexaBase::GameTemplates::Racing {
void Register();
}
