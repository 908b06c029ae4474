#pragma once
// The stacking farm's drop zone, a trigger beside the tractors' loading place: a farmer standing in it gives the
// waiting tractor the pile in the arms, a piece each physics step.

#include "engine/data/Type.h"
#include "engine/scene/Handle.h"
#include "games/farm_sorting/DropZone.h"
#include "games/farm_stacking/Collector.h"

namespace StackingGame {

/// Nothing moves before `SetCollector` has named the tractor, nor while it is not loading.
class DropPoint : public SortingGame::DropZone {
public:
    static void Describe(engine::Type<DropPoint>& type);

    /// Serves the tractor the game sent last.
    void SetCollector();
    Collector* Served() const { return _collector.TryGet(); }

protected:
    void Give(SortingGame::PlayerHands& hands) override;

private:
    engine::Handle<Collector> _collector;
};

}  // namespace StackingGame
