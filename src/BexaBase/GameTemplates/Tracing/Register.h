#pragma once
// Registers the tracing games' components.

namespace BexaBase::GameTemplates::Tracing {
void Register();
}
