#pragma once
// The loading place beside the track: while the farmer stands in it, the pieces in the farmer's arms go one by one
// into the waiting train's carts.

#include "engine/data/Type.h"
#include "engine/scene/Handle.h"
#include "games/farm_sorting/Collector.h"
#include "games/farm_sorting/DropZone.h"

namespace SortingGame {

/// A trigger volume. At most one piece leaves the hands each tenth of a second, and only while the named train is
/// loading; a piece with no cart of its code, or whose cart is full, stays on top of the pile.
class DropPoint : public DropZone {
public:
    static void Describe(engine::Type<DropPoint>& type);
    static constexpr float kPace = 0.1f;

    /// Serves the train the game sent last.
    void SetCollector();

protected:
    void Give(PlayerHands& hands) override;

private:
    engine::Routine Pace();

    engine::Handle<Collector> _collector;
    bool _invoke = false;
};

}  // namespace SortingGame
