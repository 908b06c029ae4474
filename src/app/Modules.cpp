#include "app/Modules.h"

#include "BexaBase/Shell.h"
#include "Quibbo/Framework.h"
#include "Quibbo/Modules/Localization/Register.h"
#include "SceneKit/Register.h"
#include "engine/Engine.h"
#include "games/pizza/Register.h"
#include "games/pizza/maker3d/Register.h"
#include "games/pizza/recipe/Cook3DRegister.h"
#include "games/pizza/recipe/DecorationRegister.h"
#include "games/pizza/runner/Register.h"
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
    PizzaRunner::Register();
    Cook3D::Register();
    PizzaDecoration::Register();
    pizzaMaker::Register();
    games::pizza::Register();
}

}  // namespace app
