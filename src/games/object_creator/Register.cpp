/*
 * Enters the three creators, their nested records and the input handler in the engine's registry,
 * each under a fixed string key.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/object_creator/InputHandler.h"
#include "games/object_creator/ObjectCreatorTypeA.h"
#include "games/object_creator/ObjectCreatorTypeB.h"
#include "games/object_creator/ObjectCreatorTypeC.h"

namespace games::object_creator {

void Register() {
    using namespace ObjectCreator;
    auto& registry = engine::Registry::Instance();
    registry.Add<InputHandler>("ObjectCreator.InputHandler");
    // Three different structs are called PartInfo, so the owner's name in the key keeps them
    // apart.
    registry.Add<ObjectCreatorTypeA::PartInfo>("ObjectCreator.ObjectCreatorTypeA.PartInfo");
    registry.Add<ObjectCreatorTypeA>("ObjectCreator.ObjectCreatorTypeA");
    registry.Add<ObjectCreatorTypeB::PartInfo>("ObjectCreator.ObjectCreatorTypeB.PartInfo");
    // This key leaves out the owner, unlike the PartInfo ones.
    registry.Add<ObjectCreatorTypeB::PartInfoGroup>("ObjectCreator.PartInfoGroup");
    registry.Add<ObjectCreatorTypeB>("ObjectCreator.ObjectCreatorTypeB");
    registry.Add<ObjectCreatorTypeC::PartInfo>("ObjectCreator.ObjectCreatorTypeC.PartInfo");
    registry.Add<ObjectCreatorTypeC>("ObjectCreator.ObjectCreatorTypeC");
}

}  // namespace games::object_creator
