#pragma once
// Registers the utility library's component types (call once per process, after the engine's).

namespace utilities {

void Register();

}  // namespace utilities
