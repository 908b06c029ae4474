#pragma once
// Registers the dress-up game's components.

namespace BexaBase::GameTemplates::DressUp {
void Register();
}
