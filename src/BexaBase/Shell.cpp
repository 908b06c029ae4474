#include "BexaBase/Shell.h"

#include "BexaBase/GameUtils/Register.h"
#include "BexaBase/shell/HomeSceneHandler.h"
#include "engine/data/Type.h"

namespace BexaBase {

void Register() {
    engine::Registry::Instance().Add<HomeSceneHandler>("BexaBase.shell.HomeSceneHandler");
    GameUtils::Register();
}

}  // namespace BexaBase
