// The pantry climb by touch, from the menus to the top shelf, with taps on shelves out of reach on the way that cost
// nothing, and nothing of its shelves left once it goes; pictures before and during play at 16:9, 4:3 and 20:9 when
// GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BexaBase/GameTemplates/JumpOnPlatform/JumpCharacter.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/JumpOnPlatformManager.h"
#include "BexaBase/GameTemplates/JumpOnPlatform/StandardJumpPlatform.h"
#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "SizedPlaythrough.h"
#include "engine/scene/World.h"

namespace playtest {
namespace platformclimbtest {
namespace {

using BexaBase::GameTemplates::JumpOnPlatform::IJumpPlatform;
using BexaBase::GameTemplates::JumpOnPlatform::JumpCharacter;
using BexaBase::GameTemplates::JumpOnPlatform::JumpOnPlatformManager;
using BexaBase::GameTemplates::JumpOnPlatform::StandardJumpPlatform;

class PantryClimb : public SizedPlaythrough {
protected:
    /// A finger's point on the shelf of a cell: the space just above its plank.
    static std::string ShelfAt(const JumpOnPlatformManager& level, int row, int column) {
        return playtrace::ScreenAt(level.Platform(row, column)->Position() + glm::vec3(0, 0.6f, 0));
    }
    /// The highest shelf the chipmunk may jump to now.
    static glm::ivec2 Highest(const JumpOnPlatformManager& level, const JumpCharacter& chipmunk) {
        for (int row = 0; row < level.Rows(); ++row)
            for (int column = 0; column < JumpOnPlatformManager::kColumns; ++column)
                if (const IJumpPlatform* p = level.Platform(row, column); p && chipmunk.CanJumpTo(*p))
                    return {row, column};
        return {-1, -1};
    }
};

TEST_P(PantryClimb, TheChipmunkJumpsUpTheShelvesToThePeanutsAfterTapsOutOfReach) {
    ASSERT_TRUE(Driver().Open("PlatformClimb")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Climb(Clone)")) << Output();
    Driver().Wait(0.5);
    Shot("climb-start");
    auto& world = engine::World::Current();
    const JumpOnPlatformManager& level = *world.FindComponent<JumpOnPlatformManager>();
    const JumpCharacter& chipmunk = *world.FindComponent<JumpCharacter>();
    const int rows = level.Rows();
    ASSERT_GE(rows, 4);
    EXPECT_TRUE(world.FindComponent<BexaBase::GameUtils::HandTutorialHandler>()->Showing())
        << "the hint hand shows where to tap before the first touch";
    const glm::vec3 start = chipmunk.GetTransform().Position();
    // The shelf straight above and one two rows up are out of reach: each only knocks on the wood.
    const size_t before = lines_.size();
    const int above = level.Platform(rows - 2, 0) ? rows - 2 : rows - 1;
    ASSERT_NE(level.Platform(above, 0), nullptr);
    ASSERT_TRUE(Driver().Tap(ShelfAt(level, above, 0))) << Output();
    Driver().Wait(0.3);
    EXPECT_TRUE(Saw("Column Error", before)) << Output();
    EXPECT_TRUE(Saw("sound tap", before)) << "a tap on a shelf knocks on it";
    EXPECT_EQ(chipmunk.GetTransform().Position(), start) << "a tap out of reach costs nothing";
    // Then up, always to the highest shelf in reach.
    int jumps = 0;
    for (int steps = 0; !Saw("Sequence Over", before) && steps < 20; ++steps) {
        if (level.IsGameOver()) {
            Driver().Wait(0.5);
            continue;
        }
        const glm::ivec2 next = Highest(level, chipmunk);
        ASSERT_GE(next.x, 0) << "a shelf in reach";
        ASSERT_TRUE(Driver().Tap(ShelfAt(level, next.x, next.y))) << Output();
        Driver().Wait(1.2);
        EXPECT_EQ(chipmunk.CurrentCoords, next);
        if (++jumps == 2) Shot("climb-play");
    }
    ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_TRUE(Saw("sound boing", before)) << "each jump boings";
    EXPECT_TRUE(Saw("sound right", before)) << "the top is a success";
    EXPECT_GE(jumps, rows - 1);
}

TEST_P(PantryClimb, LeftMidwayLeavesNoShelfBehind) {
    ASSERT_TRUE(Driver().Open("PlatformClimb")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Climb(Clone)")) << Output();
    auto& world = engine::World::Current();
    const JumpOnPlatformManager& level = *world.FindComponent<JumpOnPlatformManager>();
    const glm::ivec2 first = [&] {
        for (int column = 1; column < JumpOnPlatformManager::kColumns; ++column)
            if (level.Platform(level.Rows() - 1, column)) return glm::ivec2(level.Rows() - 1, column);
        return glm::ivec2(level.Rows() - 2, 2);
    }();
    ASSERT_TRUE(Driver().Tap(ShelfAt(level, first.x, first.y))) << Output();
    Driver().Wait(0.5);
    EXPECT_FALSE(world.FindComponents<StandardJumpPlatform>().empty());
    LeaveGame();
    EXPECT_TRUE(engine::World::Current().FindComponents<StandardJumpPlatform>().empty())
        << "the shelves go with the game";
    EXPECT_TRUE(engine::World::Current().FindComponents<JumpCharacter>().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PantryClimb, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace platformclimbtest
}  // namespace playtest
