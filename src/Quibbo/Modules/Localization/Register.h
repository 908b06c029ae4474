#pragma once
// Registers the localisation component types (call once per process, after the engine's).

namespace Quibbo::Modules::Localization {

void Register();

}  // namespace Quibbo::Modules::Localization
