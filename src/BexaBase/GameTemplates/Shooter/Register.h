#pragma once
// Registers the spawner shooter's components, its enemies and its power-ups.

namespace BexaBase::GameTemplates::Shooter {
void Register();
}
