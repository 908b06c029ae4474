#pragma once
// Registers the matching game's components.

namespace BexaBase::GameTemplates::Matching {
void Register();
}
