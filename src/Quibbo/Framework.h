#pragma once
// Registers the framework's component types (after the engine's and the utility library's).

namespace Quibbo {

void Register();

}  // namespace Quibbo
