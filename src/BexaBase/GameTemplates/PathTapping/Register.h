#pragma once
// Registers the path games' components.

namespace BexaBase::GameTemplates::PathTapping {
void Register();
}
