#include "app/Modules.h"

#include "engine/Engine.h"

namespace app {

void RegisterModules() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngineTypes();
}

}  // namespace app
