#pragma once
// Registers the colouring games' components.

namespace BexaBase::Core::GameTemplates::Coloring {

void Register();

}  // namespace BexaBase::Core::GameTemplates::Coloring
