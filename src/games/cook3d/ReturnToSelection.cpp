#include "games/cook3d/ReturnToSelection.h"

#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "platform/Log.h"

namespace Cook3D {

void ReturnToSelection::Return() {
    // A second call while the curtain closes would queue a second switch.
    if (returned_) return;
    returned_ = true;
    platform::Log("3D game finished: {}", GetObject().Name());
    Quibbo::ReturnToMenu();
}

}  // namespace Cook3D
