#pragma once
// Registers the climbing components.

namespace BexaBase::GameTemplates::JumpOnPlatform {
void Register();
}
