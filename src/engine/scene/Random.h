#pragma once
// The one seedable generator every random draw of the app comes from.

#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

namespace engine {

class Random {
public:
    static Random& Instance();
    void Seed(uint64_t seed) { engine_.seed(seed); }

    /// [min, max): the upper end is excluded; an empty range gives min.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(engine_);
    }
    /// [min, max]: both ends included.
    float Range(float min, float max) {
        if (max <= min) return min;
        float t = std::uniform_real_distribution<float>(0.f, 1.f)(engine_);
        return t >= 1.f ? max : min + (max - min) * t;
    }
    float Value() { return Range(0.f, 1.f); }

    template <class T>
    const T& Element(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("random element of an empty list");
        return list[size_t(Range(0, int(list.size())))];
    }
    /// Fisher-Yates from the end.
    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (int n = int(list.size()); n > 1; --n) std::swap(list[size_t(n - 1)], list[size_t(Range(0, n))]);
    }

private:
    std::mt19937_64 engine_{0x6a11f0u};
};

}  // namespace engine
