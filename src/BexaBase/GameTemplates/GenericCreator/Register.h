#pragma once
// Registers the creator's components.

namespace BexaBase::GameTemplates::GenericCreator {
void Register();
}
