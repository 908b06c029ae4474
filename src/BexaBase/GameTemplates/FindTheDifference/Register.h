#pragma once

namespace BexaBase::GameTemplates::FindTheDifference {

/// Registers the find-the-difference template's components.
void Register();

}  // namespace BexaBase::GameTemplates::FindTheDifference
