#pragma once
// Registers the jigsaws' components.

namespace BexaBase::GameTemplates::Jigsaw {
void Register();
}
