#pragma once
// Registers the kit's and the shell's component types.

namespace BexaBase {

void Register();

}  // namespace BexaBase
