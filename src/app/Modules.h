#pragma once
// The one list of modules: every module registers its types here, in dependency order.

namespace app {

void RegisterModules();

}  // namespace app
