#pragma once
// Registers the template utilities: fitting to the view, limits, layouts and small helpers.

namespace BexaBase::GameTemplates::Utilities {
void Register();
}
