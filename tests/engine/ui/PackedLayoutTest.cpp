// Tiles of mixed sizes packed into a band of unit rows: each takes the first free place, so no hole is left that a
// later small tile could fill.

#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace packedlayouttest {
namespace {

TEST(PackedLayout, TilesTakeTheFirstFreePlaceColumnByColumn) {
    struct Case {
        const char* label;
        std::vector<glm::ivec2> spans;
        std::vector<glm::ivec2> cells;
    };
    const std::vector<Case> cases = {
        {"a big tile, then small ones fill beside it",
         {{2, 2}, {1, 1}, {1, 1}, {1, 1}},
         {{0, 0}, {2, 0}, {2, 1}, {3, 0}}},
        {"a wide tile under a small one fills the gap", {{1, 1}, {2, 1}, {1, 1}}, {{0, 0}, {0, 1}, {1, 0}}},
        {"a tall tile after a small one starts a new column", {{1, 1}, {1, 2}, {1, 1}}, {{0, 0}, {1, 0}, {0, 1}}},
        {"the four shapes of the store",
         {{2, 2}, {1, 1}, {1, 2}, {2, 1}, {1, 1}},
         {{0, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}}},
        {"too tall for the band counts as band-high", {{1, 5}, {1, 1}}, {{0, 0}, {1, 0}}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.cells, PackedLayoutGroup::Pack(c.spans, 2));
    }
    // One row is a plain strip.
    EXPECT_EQ((std::vector<glm::ivec2>{{0, 0}, {2, 0}, {3, 0}}), PackedLayoutGroup::Pack({{2, 1}, {1, 1}, {1, 2}}, 1));
}

}  // namespace
}  // namespace packedlayouttest
}  // namespace engine
