#include "games/cook3d/GameExit3D.h"

#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/PluginManager.h"
#include "platform/Log.h"

namespace Cook3D {

void GameExit3D::Return() {
    // A second call while the curtain closes would queue a second switch.
    if (returned_) return;
    returned_ = true;
    platform::Log("3D game finished: {}", GetObject().Name());
    Quibbo::ReturnToMenu();
}

void GameExit3D::OnDestroy() {
    // The sizzle of an oven left mid-bake must not go on over the menu.
    if (PluginManager::Instance) PluginManager::Instance->StopSound();
}

}  // namespace Cook3D
