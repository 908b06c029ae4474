#pragma once
// One unit square of a hay block, and the grid cell it holds while it rests there.

#include <cmath>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace HayBlocks {

/// A world coordinate from the finger, cleaned of the rounding noise of the camera's matrices it came through: a
/// finger on the middle between two cells is on the middle.
inline float CleanOfNoise(float v) {
    constexpr float kNoise = 4096;
    return std::nearbyint(v * kNoise) / kNoise;
}

/// The whole cell a carried block goes to: the nearest, a half going to the even neighbour.
inline float RoundToCell(float v) { return std::nearbyint(CleanOfNoise(v)); }

/// The column a freely carried block snaps to at the release: up only past the middle.
inline float SnapToColumn(float x) {
    x = CleanOfNoise(x);
    const float left = std::floor(x);
    return x > left + 0.5f ? left + 1 : left;
}

/// A box of a block: its cell indexes while registered in the grid, -1 while it holds none.
class Box : public engine::Component {
public:
    static void Describe(engine::Type<Box>& type) { type.Field("myRow", &Box::myRow).Field("myCol", &Box::myCol); }

    void SetIndexes(int row, int column) {
        myRow = row;
        myCol = column;
    }
    void ResetIndexes() { myRow = myCol = -1; }
    int GetRow() const { return myRow; }
    int GetCol() const { return myCol; }

    int myRow = -1;  // x index
    int myCol = -1;  // y index
};

}  // namespace HayBlocks
