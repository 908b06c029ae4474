#pragma once
// Registers the memory game's components.

namespace BexaBase::GameTemplates::MemoryMatch {
void Register();
}
