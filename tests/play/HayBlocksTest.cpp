// The hayloft's hay blocks by touch, from the menus to the end: a shape dragged off the board onto the floor falls
// and rests on whole cells, one let go over the board shakes off and is gone, a shape dropped on another rests on
// it, the lower one picked up carries the upper one along, the bin clears the loft and the done button ends the game.
// Leaving while a shape falls leaves no block and no sound behind. Pictures before and during play at each size
// when GILVO_PICTURES names a folder.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "SizedPlaythrough.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/hayblocks/BlockMovementController.h"
#include "games/hayblocks/HayStackGridHandler.h"

namespace playtest {
namespace hayblockstest {
namespace {

using HayBlocks::BlockMovementController;
using HayBlocks::HayStackGridHandler;

class HayBlocksPlay : public SizedPlaythrough {
protected:
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("HayBlocks")) << Output();
        ASSERT_TRUE(Driver().Until("object", "Hayloft(Clone)")) << Output();
        Driver().Wait(1);  // the board's shapes spring in
    }
    static HayStackGridHandler& Grid() { return *HayStackGridHandler::Instance(); }
    /// A part of the hayloft by its path inside it.
    static engine::Object& Part(const std::string& path) {
        engine::Object* o = Grid().GetTransform().Parent()->GetObject().Find(path);
        if (!o) throw std::runtime_error("no " + path + " in the hayloft");
        return *o;
    }
    /// The board's item of the shape at `index` (bar, ell, square, tee).
    static engine::Object& Item(int index) { return Grid().itemsPanel->Child(index).GetObject(); }
    static std::vector<BlockMovementController*> Blocks() {
        return engine::World::Current().FindComponents<BlockMovementController>();
    }
    static BlockMovementController* Named(const std::string& prefix) {
        for (auto* b : Blocks())
            if (b->GetObject().Name().rfind(prefix, 0) == 0) return b;
        return nullptr;
    }
    /// Drags a shape off the board to a world point and waits for it to land.
    void DragIn(int item, glm::vec3 to) {
        ASSERT_TRUE(Driver().Drag(At(Item(item)), playtrace::ScreenAt(to), 0.6)) << Output();
        Driver().Wait(2.5);
    }
};

TEST_P(HayBlocksPlay, ShapesPileUpFallAndLandAndTheDoneButtonEndsTheGame) {
    OpenGame();
    Shot("hayblocks-start");
    const int floor = Grid().bottomBound;
    // A bar onto the floor's middle: it falls and rests on the bottom row on whole cells.
    DragIn(0, {-2, -1, 0});
    auto* bar = Named("Bar(Clone)_0");
    ASSERT_TRUE(bar);
    EXPECT_FALSE(bar->IsMovable);
    EXPECT_EQ(glm::vec3(-2, floor, 0), bar->GetTransform().Position());
    EXPECT_TRUE(Part("Panel/Done").ActiveSelf()) << "the done button shows once a shape is in";

    // An ell let go over the board itself is outside the loft: it shakes off and goes, and nothing is held for it.
    const size_t before = lines_.size();
    ASSERT_TRUE(Driver().Drag(At(Item(1)), At(Part("Panel/Board")), 0.6)) << Output();
    Driver().Wait(1.2);
    EXPECT_TRUE(Saw("sound wrong", before)) << Output();
    EXPECT_EQ(nullptr, Named("Ell(Clone)"));
    EXPECT_EQ(1u, Grid().GeneratedBlocks().size());

    // A square let go over the bar lands on it.
    DragIn(2, {-2, 2, 0});
    auto* square = Named("Square(Clone)_0");
    ASSERT_TRUE(square);
    EXPECT_EQ(glm::vec3(-2, floor + 1, 0), square->GetTransform().Position());
    Shot("hayblocks-play");

    // The bar picked up carries the square: both move three columns left and land there as they were.
    ASSERT_TRUE(
        Driver().Drag(playtrace::ScreenAt({-2, float(floor), 0}), playtrace::ScreenAt({-5, float(floor) + 2, 0}), 0.6))
        << Output();
    Driver().Wait(2.5);
    EXPECT_EQ(glm::vec3(-5, floor, 0), bar->GetTransform().Position());
    EXPECT_EQ(glm::vec3(-5, floor + 1, 0), square->GetTransform().Position());
    EXPECT_FALSE(Grid().HasTheGridElement(Grid().OffsetXIndex(-2), Grid().OffsetYIndex(floor)))
        << "the cells left behind are free";

    // The bin clears the loft.
    ASSERT_TRUE(Driver().Tap(At(Grid().deleteButton->GetObject()))) << Output();
    Driver().Wait(0.5);
    EXPECT_FALSE(bar->GetObject().ActiveSelf());
    EXPECT_FALSE(square->GetObject().ActiveSelf());

    // A tee into the empty loft, then done.
    DragIn(3, {1, 0, 0});
    ASSERT_TRUE(Driver().Tap(At(Part("Panel/Done")))) << Output();
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(HayBlocksPlay, LeavingMidFallLeavesNoBlockAndNoSound) {
    OpenGame();
    DragIn(0, {0, 0, 0});
    ASSERT_TRUE(Driver().Press(At(Item(2)))) << Output();
    ASSERT_TRUE(Driver().Move(playtrace::ScreenAt({-3, 1, 0}), 0.4)) << Output();
    ASSERT_EQ(2u, Blocks().size());
    ASSERT_TRUE(Driver().Release()) << Output();
    ASSERT_TRUE(Named("Square(Clone)_0") && Named("Square(Clone)_0")->IsMovable) << "still on its way down";
    LeaveGame();
    EXPECT_TRUE(Blocks().empty()) << "the blocks go with the game";
    EXPECT_EQ(nullptr, HayStackGridHandler::Instance());
    auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a hayloft sound still plays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, HayBlocksPlay, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace hayblockstest
}  // namespace playtest
