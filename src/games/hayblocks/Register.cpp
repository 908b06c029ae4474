/*
 * Enters the hay-blocks component and data types in the engine's shared registry, each under a
 * text name with its namespace.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/hayblocks/BlockInputHandler.h"
#include "games/hayblocks/BlockMovementController.h"
#include "games/hayblocks/BlockSmoothMovementController.h"
#include "games/hayblocks/Box.h"
#include "games/hayblocks/CreateDraggable.h"
#include "games/hayblocks/HayStackGridHandler.h"

namespace games::hayblocks {

void Register() {
    auto& registry = engine::Registry::Instance();
    // The text is independent of the C++ identifier: renaming a class leaves its registered name
    // as it was, and changing the text changes the name without any compile error. The fields of
    // BlockData and HayStackGridHandler are listed in their own Describe methods.
    registry.Add<HayBlocks::BlockData>("HayBlocks.BlockData");
    registry.Add<HayBlocks::Box>("HayBlocks.Box");
    registry.Add<HayBlocks::HayStackGridHandler>("HayBlocks.HayStackGridHandler");
    registry.Add<HayBlocks::BlockMovementController>("HayBlocks.BlockMovementController");
    registry.Add<HayBlocks::BlockSmoothMovementController>("HayBlocks.BlockSmoothMovementController");
    registry.Add<HayBlocks::BlockInputHandler>("HayBlocks.BlockInputHandler");
    registry.Add<HayBlocks::BlockSmoothInputHandler>("HayBlocks.BlockSmoothInputHandler");
    registry.Add<HayBlocks::CreateDraggable>("HayBlocks.CreateDraggable");
    registry.Add<HayBlocks::CreateSmoothDraggable>("HayBlocks.CreateSmoothDraggable");
}

}  // namespace games::hayblocks
