/*
 * Adds the matching game's component types to the engine's shared registry, each under a name that
 * includes its namespace.
 */
#include "engine/data/Type.h"
#include "games/Families.h"
#include "games/matching_pair/AdjustColliderToSafeArea.h"
#include "games/matching_pair/Basket.h"
#include "games/matching_pair/MatchingPairGameManager.h"
#include "games/matching_pair/Objects.h"

namespace games::matching_pair {

// The names are plain strings, separate from the C++ identifiers: renaming a class does not change
// the name it is registered under.
void Register() {
    auto& registry = engine::Registry::Instance();
    registry.Add<MatchingPair::MatchingPairGameManager>("MatchingPair.MatchingPairGameManager");
    registry.Add<MatchingPair::Basket>("MatchingPair.Basket");
    registry.Add<MatchingPair::Objects>("MatchingPair.Objects");
    registry.Add<MatchingPair::AdjustColliderToSafeArea>("MatchingPair.AdjustColliderToSafeArea");
    registry.Add<MatchingPair::NonPlaceablePosition>("MatchingPair.NonPlaceablePosition");
}

}  // namespace games::matching_pair
