#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/interact3d/CollisionDetection.h"
#include "games/interact3d/DragDropHandler.h"

namespace games::interact3d {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<BexaCore3d::CollisionDetection>("BexaCore3d.CollisionDetection");
    registry.Add<BexaCore3d::DragDropHandler>("BexaCore3d.DragDropHandler");
}

}  // namespace games::interact3d
