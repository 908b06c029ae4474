#pragma once
// Registers the curve-tracing engine's components.

namespace Arclet {

void Register();

}  // namespace Arclet
