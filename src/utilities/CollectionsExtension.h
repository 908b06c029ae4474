#pragma once
// Random picks from collections, drawn from the app's one generator.

#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/scene/Random.h"

namespace utilities {

/// Random element and shuffle; every draw comes from engine::Random::Instance().
class CollectionsExtension {
public:
    /// The element at a position drawn uniformly in [0, count). An empty range throws std::out_of_range.
    template <std::ranges::forward_range R>
    static decltype(auto) GetRandomElement(R&& range) {
        const auto count = std::ranges::distance(range);
        if (count == 0) throw std::out_of_range("random element of an empty collection");
        const int r = engine::Random::Instance().Range(0, int(count));
        return *std::ranges::next(std::ranges::begin(range), r);
    }

    /// Fisher-Yates from the end: for n from the size down to 2, swaps item n-1 with one drawn in [0, n).
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        engine::Random::Instance().Shuffle(list);
    }
};

}  // namespace utilities
