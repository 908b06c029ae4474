// The hay-blocks grid and its blocks: bounds from the screen, rounding on whole cells, picking up what rests on a
// block (a C-shaped block included), presses on falling or shaken-off blocks, a long frame at the end of a fall, and
// a panel item that checks each block it makes once.

#include <gtest/gtest.h>

#include <vector>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "engine/render/Screen.h"
#include "games/Families.h"
#include "games/hayblocks/BlockInputHandler.h"
#include "games/hayblocks/BlockMovementController.h"
#include "games/hayblocks/BlockSmoothMovementController.h"
#include "games/hayblocks/Box.h"
#include "games/hayblocks/CreateDraggable.h"
#include "games/hayblocks/HayStackGridHandler.h"

namespace kittest {
namespace haygridtest {
namespace {

using HayBlocks::BlockInputHandler;
using HayBlocks::BlockMovementController;
using HayBlocks::BlockSmoothInputHandler;
using HayBlocks::BlockSmoothMovementController;
using HayBlocks::Box;
using HayBlocks::CreateDraggable;
using HayBlocks::HayStackGridHandler;

class HayGrid : public KitFixture {
protected:
    // The types are registered before a test builds its grid and blocks.
    void SetUp() override {
        KitFixture::SetUp();
        games::hayblocks::Register();
    }
    // The two counters belong to the fixture, not to the grid, so in a test that makes several
    // grids they go on counting. Blocks need a grid to register with, so the tests make it first.
    HayStackGridHandler& MakeGrid() {
        engine::Object& o = world_->CreateObject("Grid");
        auto& grid = o.AddComponent<HayStackGridHandler>();
        grid.onInCorrectPlacementEvent.AddListener([this] { ++refused_; });
        grid.onDropEvent.AddListener([this] { ++drops_; });
        return grid;
    }
    /// A block at a world point with unit boxes at whole offsets; `resting` lands it there at once.
    BlockMovementController& MakeBlock(const std::string& name, glm::vec3 at, const std::vector<glm::vec2>& cells,
                                       bool resting = true, bool smooth = false) {
        engine::Object& o = world_->CreateObject(name);
        // Switched off while it is put together, so the block wakes up with its boxes, their
        // parent and its input handler already in place.
        o.SetActive(false);
        o.GetTransform().SetPosition(at);
        engine::Object& boxes = world_->CreateObject("Boxes", &o.GetTransform());
        for (glm::vec2 c : cells) {
            engine::Object& b = world_->CreateObject("Box", &boxes.GetTransform());
            b.GetTransform().SetLocalPosition({c, 0});
            b.AddComponent<engine::physics2d::BoxCollider2D>().size = {1, 1};
            b.AddComponent<Box>();
        }
        // Controller and input handler are chosen by the same flag, so a smooth block never gets
        // the plain handler or the other way round.
        BlockMovementController& block =
            smooth ? o.AddComponent<BlockSmoothMovementController>() : o.AddComponent<BlockMovementController>();
        block.boxesParent = engine::Handle<engine::Object>(boxes);
        if (smooth)
            o.AddComponent<BlockSmoothInputHandler>();
        else
            o.AddComponent<BlockInputHandler>();
        o.SetActive(true);
        // Writes the boxes into the grid's cells where they are, with no fall. Without it the
        // block hangs in the air and holds no cell until DropInToTheGrid has brought it down.
        if (resting) block.RegisterBlock();
        return block;
    }
    // Keeps the grid's own order, which matters: the pressed block comes last.
    static std::vector<std::string> StackNames(const HayStackGridHandler& grid) {
        std::vector<std::string> names;
        for (const auto& b : grid.StackBlocks()) names.push_back(b->GetObject().Name());
        return names;
    }
    int refused_ = 0, drops_ = 0;
};

TEST_F(HayGrid, BoundsComeFromTheScreenTruncatedTowardsZero) {
    // The left edge -10.24 becomes -10, where rounding down would give -11. The right bound stops
    // two columns short of the truncated edge: 10.24 gives 10, then 8. For 2000 x 900 the edges
    // are at 12.8, which gives -12 and 10.
    struct Case {
        glm::ivec2 window;
        int left, right, top, bottom;
    } cases[] = {
        {{1280, 720}, -10, 8, 5, -5},  // x from -10.24 to 10.24
        {{1024, 768}, -7, 5, 5, -5},   // x from -7.68 to 7.68: towards zero on both sides
        {{2000, 900}, -12, 10, 5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window.x);
        // The window has to be set first, as the grid takes its bounds from the screen when it is
        // made.
        engine::Screen::SetWindowSize(c.window);
        auto& grid = MakeGrid();
        EXPECT_EQ(c.left, grid.leftBound);
        EXPECT_EQ(c.right, grid.rightBound);
        EXPECT_EQ(c.top, grid.topBound);
        EXPECT_EQ(c.bottom, grid.bottomBound);
        // Both bounds are columns of the grid themselves: the left one has index 0 and the right
        // one the last index, so code that loops over cells must include both.
        EXPECT_EQ(0, grid.OffsetXIndex(grid.leftBound));
        EXPECT_EQ(grid.Columns() - 1, grid.OffsetXIndex(grid.rightBound));
        EXPECT_EQ(grid.Rows() - 1, grid.OffsetYIndex(grid.topBound));
        // The old grid goes before the next case makes one with other bounds.
        world_->DestroyImmediate(grid.GetObject());
    }
}

TEST_F(HayGrid, ADragMovesOnWholeCellsRoundingHalvesToEven) {
    engine::Screen::SetWindowSize({2048, 1152});  // a hundred pixels a unit: the finger can stand on a half
    auto& grid = MakeGrid();
    auto& block = MakeBlock("Bar", {0, -5, 0}, {{0, 0}, {1, 0}});
    // With nothing picked up there is nothing that could be in the way, and the check says yes
    // instead of failing on a missing stack.
    ASSERT_TRUE(grid.IsTheDropIsValid()) << "no pick-up yet";
    // A half goes to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2, while 2.51 is past the
    // half and goes to 3. Rounding halves away from zero would give 3 and -3.
    struct Case {
        float x;
        float placed;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {2.51f, 3}};
    // Pressed once for all the cases: the block stays in the hand and each move starts where the
    // last one ended.
    Press({0, -5, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        MoveTo({c.x, -3, 0}, 1);
        // Compared exactly, as the block must stand on whole numbers during the drag, not merely
        // near them.
        EXPECT_EQ(glm::vec3(c.placed, -3, 0), block.GetTransform().Position());
    }
    Release();
}

// The smooth block follows the finger exactly, snaps onto a column at the release (up only past the middle), falls
// onto a whole row and squashes as it lands, springing back to its own scale.
TEST_F(HayGrid, ASmoothBlockSnapsAtTheReleaseAndSquashesAsItLands) {
    engine::Screen::SetWindowSize({2048, 1152});
    MakeGrid();
    auto& block = MakeBlock("Bale", {0, -5, 0}, {{0, 0}}, true, true);
    struct Case {
        float x, placed;
    } cases[] = {{2.5f, 2}, {2.51f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // Takes the block where it lies now: at 0 in the first case, at 2 after the first landing.
        Press(block.GetTransform().Position());
        MoveTo({c.x, -2.7f, 0}, 4);
        EXPECT_NEAR(c.x, block.GetTransform().Position().x, 1e-3f) << "carried freely";
        Release();
        EXPECT_EQ(c.placed, block.GetTransform().Position().x);
        // The -2.7 of the finger goes to row -3. The small tolerance leaves room for a fall that
        // has already begun.
        EXPECT_NEAR(-3, block.GetTransform().Position().y, 0.05f) << "on a whole row, and falling";
        // Both start at the scale of rest, and the loop looks after each frame because the squash
        // lasts only a moment.
        glm::vec3 least{1}, most{1};
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            least = glm::min(least, block.GetTransform().LocalScale());
            most = glm::max(most, block.GetTransform().LocalScale());
        }
        EXPECT_EQ(glm::vec3(c.placed, -5, 0), block.GetTransform().Position());
        EXPECT_NEAR(0.5f, least.y, 0.05f) << "squashed";
        EXPECT_NEAR(1.5f, most.x, 0.1f);
        // Exactly one again. A remainder would be carried into the second case and grow with every
        // landing.
        EXPECT_EQ(glm::vec3(1), block.GetTransform().LocalScale()) << "and back";
    }
}

TEST_F(HayGrid, APickUpBringsEveryBlockRestingOnItOnceEvenInTheMouthOfAC) {
    auto& grid = MakeGrid();
    // A C open to the right on the floor, a bale in its mouth, another on its top arm.
    auto& c = MakeBlock("C", {0, -5, 0}, {{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}});
    auto& mouth = MakeBlock("Mouth", {1, -4, 0}, {{0, 0}});
    auto& top = MakeBlock("Top", {1, -2, 0}, {{0, 0}});
    // Only the C is pressed. The bale in its mouth touches it both below and above, so a search
    // that goes box by box could meet it twice.
    Press({0, -5, 0});
    EXPECT_EQ((std::vector<std::string>{"Mouth", "Top", "C"}), StackNames(grid)) << "each once, the pressed one last";
    // Four cells to the left for the C, so the bales at x = 1 have to end at -3 with their rows
    // unchanged.
    MoveTo({-4, -5, 0}, 4);
    Frames(1);
    EXPECT_EQ(glm::vec3(-3, -4, 0), mouth.GetTransform().Position()) << "the stack keeps its shape";
    EXPECT_EQ(glm::vec3(-3, -2, 0), top.GetTransform().Position());
    Release();
    Seconds(2);
    EXPECT_EQ(glm::vec3(-4, -5, 0), c.GetTransform().Position());
    EXPECT_EQ(glm::vec3(-3, -4, 0), mouth.GetTransform().Position());
    EXPECT_EQ(glm::vec3(-3, -2, 0), top.GetTransform().Position());
    // Asked after the landing: the cells left behind must be cleared, and the new ones must hold
    // the stack, or later blocks would rest on nothing or fall through.
    EXPECT_FALSE(grid.HasTheGridElement(grid.OffsetXIndex(0), grid.OffsetYIndex(-5))) << "the old cells are free";
    EXPECT_TRUE(grid.HasTheGridElement(grid.OffsetXIndex(-3), grid.OffsetYIndex(-4)));
}

TEST_F(HayGrid, AStackLetGoOverAnotherBlockGoesBackAndOneLetGoWhereItCameFromFallsBack) {
    auto& grid = MakeGrid();
    auto& bar = MakeBlock("Bar", {0, -5, 0}, {{0, 0}, {1, 0}});
    auto& other = MakeBlock("Other", {4, -5, 0}, {{0, 0}});
    Press({0, -5, 0});
    // Moved by three, the bar would cover columns 3 and 4, and 4 belongs to the other block.
    MoveTo({3, -5, 0}, 3);
    Release();
    EXPECT_EQ(1, refused_);
    // Back at once, with no frame in between: a refused stack jumps to where it came from and does
    // not fall there.
    EXPECT_EQ(glm::vec3(0, -5, 0), bar.GetTransform().Position());
    EXPECT_TRUE(grid.HasTheGridElement(grid.OffsetXIndex(0), grid.OffsetYIndex(-5))) << "no cell changed";
    // Let go without a move, the bar stands over its own old cells. These must not count as taken,
    // so the refusals stay at one.
    Press({0, -5, 0});
    Release();
    Seconds(0.5);
    EXPECT_EQ(1, refused_);
    // IsMovable is true during a fall and false at rest, which is how these tests tell that a
    // block has landed.
    EXPECT_FALSE(bar.IsMovable);
    EXPECT_EQ(glm::vec3(0, -5, 0), bar.GetTransform().Position());
    EXPECT_FALSE(other.IsMovable);
}

TEST_F(HayGrid, APressOnAFallingBlockIsIgnored) {
    auto& grid = MakeGrid();
    auto& bar = MakeBlock("Bar", {0, 4, 0}, {{0, 0}, {1, 0}}, false);
    auto& below = MakeBlock("Below", {5, -5, 0}, {{0, 0}});
    bar.DropInToTheGrid();
    // Short enough that the bar is still in the air; the next line makes sure of it.
    Seconds(0.3);
    ASSERT_TRUE(bar.IsMovable);
    // The fall has already raised a drop event, so the test compares with the count so far instead
    // of with zero.
    const int dropsBefore = drops_;
    Press(bar.GetTransform().Position());
    // The finger goes over the column of the other block. If the press had taken hold, the bar
    // would end up there.
    MoveTo({5, 2, 0}, 2);
    Release();
    EXPECT_EQ(dropsBefore, drops_) << "no second fall";
    EXPECT_EQ(0, refused_);
    Seconds(3);
    EXPECT_EQ(0.f, bar.GetTransform().Position().x) << "it fell straight down";
    EXPECT_EQ(-5.f, bar.GetTransform().Position().y);
    EXPECT_TRUE(grid.HasTheGridElement(grid.OffsetXIndex(5), grid.OffsetYIndex(-5)))
        << "the other still holds its cell";
    // Asks for the very box, not just for a taken cell: the ignored press must not have written
    // something else into it.
    EXPECT_EQ(&below.GetBoxes()[0]->GetTransform(),
              grid.GetTheGridElement(grid.OffsetXIndex(5), grid.OffsetYIndex(-5)));
}

// Falling goes by frame time, so a long frame can carry a block past the floor or into another
// block. It then has to settle on the nearest free row above: -5 on the empty floor, -4 with a
// block at -5.
TEST_F(HayGrid, ALongFrameLateInAFallSettlesOnTheFirstFreeRowAboveInsideTheGrid) {
    struct Case {
        const char* what;
        bool onABlock;
        float landedY;
    } cases[] = {{"onto the floor", false, -5}, {"onto a block", true, -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& grid = MakeGrid();
        BlockMovementController* under = c.onABlock ? &MakeBlock("Under", {0, -5, 0}, {{0, 0}}) : nullptr;
        auto& bar = MakeBlock("Bar", {0, 4, 0}, {{0, 0}, {1, 0}}, false);
        bar.DropInToTheGrid();
        // The fall speeds up with each frame, so the long frames that follow meet a fast block.
        Frames(40);  // fast by now
        ASSERT_TRUE(bar.IsMovable);
        Frames(5, 1.0 / 3);  // long frames, each far more than a row
        EXPECT_FALSE(bar.IsMovable);
        EXPECT_EQ(glm::vec3(0, c.landedY, 0), bar.GetTransform().Position());
        if (under) {
            EXPECT_EQ(glm::vec3(0, -5, 0), under->GetTransform().Position());
        }
        for (const auto& box : bar.GetBoxes()) {
            EXPECT_GE(box->myCol, 0) << "inside the grid";
            // The box's own row and column and the grid's cell have to name each other; a box
            // moved without both being written would leave a stale cell.
            EXPECT_EQ(&box->GetTransform(), grid.GetTheGridElement(box->myRow, box->myCol));
        }
        // Blocks and grid are all removed, so the second case does not land on what the first left
        // behind.
        world_->DestroyImmediate(bar.GetObject());
        if (under) world_->DestroyImmediate(under->GetObject());
        world_->DestroyImmediate(grid.GetObject());
    }
}

TEST_F(HayGrid, TheFallSpeedsUpATenthAFrameAndLandsWithEventsOnlyOnceAPickUpHasBegun) {
    auto& grid = MakeGrid();
    auto& bar = MakeBlock("Bar", {0, 4, 0}, {{0, 0}, {1, 0}}, false);
    int placed = 0;
    bar.onBlockPlaced.AddListener([&] { ++placed; });
    bar.DropInToTheGrid();
    const float start = bar.Multiplier();
    Frames(10);
    // Ten frames at 0.1 add 1. Counted by time, a tenth a second would have added far less in so
    // few frames.
    EXPECT_NEAR(start + 1, bar.Multiplier(), 1e-4f) << "a tenth a frame, not a second";
    // Taken after the fall has begun, so the drop event of its start is already in it and only the
    // landing could add to it.
    const int dropsAtStart = drops_;
    Seconds(3);
    EXPECT_EQ(0, placed) << "no pick-up yet";
    EXPECT_EQ(dropsAtStart, drops_);
    // After this call a landing does raise its events, though nothing was pressed: what counts is
    // that the list of picked-up blocks exists, even if it is empty.
    grid.RemoveAllBlocksFromGrid();  // an empty list now
    auto& again = MakeBlock("Again", {3, 4, 0}, {{0, 0}}, false);
    int placedAgain = 0;
    again.onBlockPlaced.AddListener([&] { ++placedAgain; });
    again.DropInToTheGrid();
    Seconds(3);
    EXPECT_EQ(1, placedAgain);
    // The second block adds two, one as it starts to fall and one as it lands; the first added
    // nothing at its landing.
    EXPECT_EQ(dropsAtStart + 2, drops_) << "its fall and its landing";
}

/// A panel item beside the grid (over the panel, outside the bounds) making single bales.
class HayPanel : public HayGrid {
protected:
    template <class Item = CreateDraggable>
    Item& MakeItem(HayStackGridHandler& grid) {
        // The block to copy stands far outside the grid and is not registered, so it holds no cell
        // and is in nobody's way.
        blockTemplate_ = &MakeBlock("Bale", {100, 100, 0}, {{0, 0}}, false);
        // The item's centre at 9.3 is past the right bound of 8 but still on a screen that ends at
        // 10.24, so a block let go over it is refused.
        return Make<Item>(
            "Item", {9.3f, 0, 0},
            [this](Item& item) { item.SetObjectToCreate(engine::Handle<engine::Object>(blockTemplate_->GetObject())); },
            {1.4f, 1.4f});
        (void)grid;
    }
    BlockMovementController* blockTemplate_ = nullptr;
};

TEST_F(HayPanel, EachBlockIsCheckedOnceAndALaterDragOverTheItemLeavesThePlacedOneAlone) {
    auto& grid = MakeGrid();
    auto& item = MakeItem(grid);
    // Let go on the item itself: checked once, refused once.
    Press({9.3f, 0, 0});
    // Away from the item and back again, so the new block passes over the item that made it before
    // it is let go there.
    MoveTo({9.3f, 1, 0}, 2);
    MoveTo({9.3f, 0, 0}, 2);
    Release();
    EXPECT_EQ(1, refused_);
    Seconds(1);
    // A good drop, named for its count.
    Press({9.3f, 0, 0});
    MoveTo({2, 0, 0});
    Release();
    Seconds(3);
    ASSERT_EQ(1u, grid.GeneratedBlocks().size());
    BlockMovementController& placed = *grid.GeneratedBlocks()[0];
    // Number 1 although it is the second block made: the refused one used up no number. The
    // counter already stands at the next, 2.
    EXPECT_EQ("Bale(Clone)_1", placed.GetObject().Name());
    EXPECT_EQ(2, item.Counter());
    // A block of the pile dragged onto the item goes back; the placed block stays where it is.
    Press({2, -5, 0});
    // This time a block that was already placed is let go over the item. It has to be treated as
    // any refused stack and go back, not as a new block to be thrown away.
    MoveTo({9.3f, 0, 0});
    Release();
    Seconds(1);
    EXPECT_EQ(2, refused_);
    // An ASSERT, because the reference `placed` may be used below only if the block still exists.
    ASSERT_TRUE(grid.GeneratedBlocks()[0]) << "not shaken off and destroyed";
    EXPECT_EQ(glm::vec3(2, -5, 0), placed.GetTransform().Position());
}

TEST_F(HayPanel, ASmoothItemCarriesItsBlockFreelyAndSnapsItOntoAColumnAtTheRelease) {
    engine::Screen::SetWindowSize({2048, 1152});
    auto& grid = MakeGrid();
    MakeItem<HayBlocks::CreateSmoothDraggable>(grid);
    // The three columns 2, -2 and 3 differ, so each block falls to the floor at -5 and none lands
    // on an earlier one.
    struct Case {
        float x, placed;
    } cases[] = {{2.5f, 2}, {-1.51f, -2}, {2.51f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        Press({9.3f, 0, 0});
        MoveTo({c.x, 0.3f, 0}, 4);
        Release();
        Seconds(3);
        ASSERT_FALSE(grid.GeneratedBlocks().empty());
        // The newest block is the last in the list, so this looks at the one just dropped.
        EXPECT_EQ(glm::vec3(c.placed, -5, 0), grid.GeneratedBlocks().back()->GetTransform().Position());
    }
}

TEST_F(HayPanel, AShakenOffBlockTakesNoPress) {
    auto& grid = MakeGrid();
    MakeItem(grid);
    Press({9.3f, 0, 0});
    MoveTo({8.6f, 5.4f, 0}, 3);  // partly above the top
    Release();
    ASSERT_EQ(1, refused_);
    // The search also finds the template block, so the shaken one is picked out by being busy.
    auto blocks = world_->FindComponents<BlockMovementController>();
    BlockMovementController* shaken = nullptr;
    for (auto* b : blocks)
        if (b->IsBusy()) shaken = b;
    ASSERT_TRUE(shaken);
    // The refused release may have raised events of its own, so the press that follows is measured
    // from here.
    const int dropsBefore = drops_;
    Press(shaken->GetTransform().Position());
    Release();
    EXPECT_EQ(dropsBefore, drops_);
    EXPECT_EQ(1, refused_);
    Seconds(1);
    // A second later the grid's list is empty: a block that was shaken off does not stay among the
    // generated ones.
    EXPECT_TRUE(grid.GeneratedBlocks().empty());
}

}  // namespace
}  // namespace haygridtest
}  // namespace kittest
