/*
 * Registers the types of the engine and then of the modules above it, once per process: a static
 * flag makes later calls return at once, so callers need not coordinate.
 */
#include "app/Modules.h"

#include "BexaBase/Shell.h"
#include "Quibbo/Framework.h"
#include "Quibbo/Modules/Localization/Register.h"
#include "SceneKit/Register.h"
#include "engine/Engine.h"
#include "games/Families.h"
#include "tracing/Register.h"
#include "utilities/Utilities.h"

namespace app {

void RegisterModules() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::RegisterEngineTypes();
    utilities::Register();
    Arclet::Register();
    Quibbo::Register();
    Quibbo::Modules::Localization::Register();
    SceneKit::Register();
    BexaBase::Register();
    games::RegisterFamilies();
}

}  // namespace app
