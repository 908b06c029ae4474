#pragma once
// The hole game's field as a rectangle on the ground: x along world x, "y" along world z.

#include <algorithm>
#include <cmath>

namespace Gulpfield3D {

struct LevelBounds {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;

    float MaxAbsCoord() const { return std::max({std::abs(minX), std::abs(maxX), std::abs(minY), std::abs(maxY)}); }
};

}  // namespace Gulpfield3D
