#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/farm_stacking/Collector.h"
#include "games/farm_stacking/DropPoint.h"
#include "games/farm_stacking/StackingGameManager.h"

namespace games::farm_stacking {

// The stacking farm grows, cuts and carries with the sorting farm's crops, farmer, pool and sounds; what is its
// own is the tractors, their drop zone and the flow that sends them.
void Register() {
    using namespace StackingGame;
    auto& r = engine::Registry::Instance();
    r.Add<Sections>("StackingGame.Sections");
    r.Add<Collector>("StackingGame.Collector");
    r.Add<DropPoint>("StackingGame.DropPoint");
    r.Add<StackingGameManager>("StackingGame.StackingGameManager");
}

}  // namespace games::farm_stacking
