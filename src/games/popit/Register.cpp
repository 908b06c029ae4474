/*
 * Enters the pop-it types in the engine's registry, each under a string name written out here, so
 * renaming a C++ class does not change its registered name.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/popit/PopableObjectManager.h"
#include "games/popit/Poppable.h"
#include "games/popit/RayCaster.h"

namespace games::popit {

void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<Popit3D::Sides>("Popit3D.Sides");
    registry.Add<Popit3D::PopableObjectManager>("Popit3D.PopableObjectManager");
    registry.Add<Popit3D::Poppable>("Popit3D.Poppable");
    registry.Add<Popit3D::RayCaster>("Popit3D.RayCaster");
}

}  // namespace games::popit
