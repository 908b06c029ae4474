#pragma once

namespace BexaBase::GameTemplates::Fishing {

/// Registers the fishing template's components.
void Register();

}  // namespace BexaBase::GameTemplates::Fishing
