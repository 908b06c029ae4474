// The drag-and-drop protocol: what a release over a container does, in which order, and how a piece comes back.

#include <gmock/gmock.h>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/SortingLayers.h"
#include "BexaBase/GameUtils/SpriteRendererGroup.h"
#include "KitFixture.h"

namespace kittest {
namespace dragdroptest {
namespace {

using BexaBase::GameUtils::Container;
using BexaBase::GameUtils::Draggable;

// Plays out presses, moves and releases on pieces and baskets, then steps time to look at the
// returns, scalings and jumps that follow. Piece and Basket create the two sides with matching
// tags and make their events write words into the shared notes, so the joined text shows which
// handlers ran and in what order. A test changes the fields it cares about, steps one frame to let
// the components start, and then drags. Where an animation follows the release, the waits are
// chosen to fall before and after its turning points.
constexpr glm::vec3 kPieceAt{-3, 0, 0};
// Six units from the piece: a basket 2 wide covers x 2 to 4, so the piece is not over it until it
// has been dragged there.
constexpr glm::vec3 kBasketAt{3, 0, 0};

class DragDrop : public KitFixture {
protected:
    Draggable& Piece(const std::string& tag = "fruit", glm::vec3 at = kPieceAt,
                     std::function<void(Draggable&)> setup = {}) {
        auto& piece = Make<Draggable>("Piece", at, setup);
        piece.tagToCompare = tag;
        piece.onPointerUpEvent.AddListener(notes.Note("up"));
        piece.onCorrectHandledEvent.AddListener(notes.Note("correct"));
        piece.onIncorrectHandledEvent.AddListener(notes.Note("wrong"));
        return piece;
    }
    Container& Basket(const std::string& name = "Basket", glm::vec3 at = kBasketAt) {
        auto& basket = Make<Container>(name, at, {}, {2, 2});
        // Matches the default tag of Piece, so a test gets a rejection by giving the piece another
        // tag, such as "toy".
        basket.tagToCompare = "fruit";
        // Accepted pieces are parented to this child and not to the basket itself, and the fixed
        // positions are local to it.
        engine::Object& slots = world_->CreateObject("Slots", &basket.GetTransform());
        basket.storageParent = engine::Handle<engine::Transform>(&slots.GetTransform());
        // The name is copied into the listener, since the parameter may refer to a temporary that
        // is gone once Basket returns.
        basket.onHandleInteraction.AddListener(
            [this, name](engine::Handle<engine::Transform>) { notes.list.push_back("taken by " + name); });
        return basket;
    }
    Notes notes;
};

TEST_F(DragDrop, AMatchingBasketTakesThePieceIntoItsSlotAndReportsBeforeThePiece) {
    auto& piece = Piece();
    auto& basket = Basket();
    basket.useFixedPositions = true;
    basket.fixedPositions = {{0.5f, 0.25f, 0}};
    Frames(1);
    Drag(kPieceAt, kBasketAt);

    EXPECT_EQ("taken by Basket up correct", notes.Joined());
    EXPECT_EQ(&basket.storageParent.Get(), piece.GetTransform().Parent());
    // The new parent is in place right at the release; the slot position is read later, to leave
    // time for the move into it.
    Seconds(0.5);
    EXPECT_NEAR(0.5f, piece.GetTransform().LocalPosition().x, 1e-4);
    EXPECT_NEAR(0.25f, piece.GetTransform().LocalPosition().y, 1e-4);
    EXPECT_TRUE(piece.isDraggable) << "an accepted piece stays draggable";
    EXPECT_EQ("Selection", piece.GetSpriteRendererGroup()->SortingLayer()) << "the basket set no layer";
}

TEST_F(DragDrop, AWrongTagShakesThenReturnsAndIgnoresPressesUntilBack) {
    auto& piece = Piece("toy");
    Basket();
    int presses = 0;
    piece.onPointerDownEvent.AddListener([&] { ++presses; });
    Frames(1);
    Drag(kPieceAt, kBasketAt);
    EXPECT_EQ("up wrong", notes.Joined());
    EXPECT_FALSE(piece.isDraggable);

    // The looks at about 0.25, 0.75 and 1.1 s after the release fall into the shake, into the move
    // back and after its end.
    Seconds(0.25);  // mid-shake: the piece turns about z
    const glm::vec3 during = piece.GetTransform().Position();
    // The press aims at where the piece is at that moment, so it would land if presses were
    // accepted. The one press counted is the one that began the drag.
    Press(during);
    Release();
    EXPECT_EQ(1, presses) << "a press during the return is ignored";

    Seconds(0.5);  // shake over, moving back
    EXPECT_FALSE(piece.isDraggable);
    Seconds(0.35);
    EXPECT_TRUE(piece.isDraggable);
    EXPECT_NEAR(kPieceAt.x, piece.GetTransform().Position().x, 1e-4);
    EXPECT_NEAR(0, piece.GetTransform().Euler().z, 1e-3);
    EXPECT_EQ("Midground", piece.GetSpriteRendererGroup()->SortingLayer()) << "the press-time layer comes back";
}

TEST_F(DragDrop, OverTwoMatchingBasketsOnlyTheFirstTakesIt) {
    Piece();
    Basket("First", kBasketAt);
    // Shifted by 0.5, this basket covers x 2.5 to 4.5 and the first one 2 to 4, so the release at
    // x 3 lies over both.
    Basket("Second", kBasketAt + glm::vec3(0.5f, 0, 0));
    Frames(1);
    Drag(kPieceAt, kBasketAt);
    EXPECT_EQ("taken by First up correct", notes.Joined());
}

TEST_F(DragDrop, FixedSlotsAreUsedInTurnAndWrapAround) {
    auto& basket = Basket();
    basket.useFixedPositions = true;
    basket.fixedPositions = {{-0.5f, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}};
    std::vector<Draggable*> pieces;
    // The four start 1.5 apart, at y -2, -0.5, 1 and 2.5, so that each can be pressed on its own.
    for (int i = 0; i < 4; ++i) pieces.push_back(&Piece("fruit", kPieceAt + glm::vec3(0, 1.5f * float(i) - 2, 0)));
    Frames(1);
    for (auto* piece : pieces) {
        Drag(piece->GetTransform().Position(), kBasketAt);
        Frames(2);
    }
    // The index goes on counting past the three slots; only the choice of slot wraps. The fourth
    // piece, number 3 counted from zero, lands in slot 0 at x -0.5.
    EXPECT_EQ(4, basket.PositionIndex());
    EXPECT_FLOAT_EQ(-0.5f, pieces[0]->GetTransform().LocalPosition().x);
    EXPECT_FLOAT_EQ(0.5f, pieces[2]->GetTransform().LocalPosition().x);
    EXPECT_FLOAT_EQ(-0.5f, pieces[3]->GetTransform().LocalPosition().x) << "the fourth goes to the first slot";
}

TEST_F(DragDrop, AxisLocksHoldTheWorldPositionOfThePressUnderAMovedParent) {
    engine::Object& shelf = world_->CreateObject("Shelf");
    // With the shelf at (2, 3), the piece at world (0, 1) has the local position (-2, -2). A lock
    // that confused the two spaces would pull it away from y 1.
    shelf.GetTransform().SetPosition({2, 3, 0});
    auto& piece = Make<Draggable>("Piece", {0, 1, 0}, {}, {1, 1}, &shelf.GetTransform());
    piece.restrictYAxis = true;
    Frames(1);
    Press({0, 1, 0});
    MoveTo({-4, -2, 0});
    // The piece follows the pointer over time, hence the wait and the wider tolerance on the free
    // axis than on the locked one.
    Seconds(0.5);
    EXPECT_NEAR(1, piece.GetTransform().Position().y, 1e-3) << "only horizontal";
    EXPECT_NEAR(-4, piece.GetTransform().Position().x, 1e-2);
    Release();
}

TEST_F(DragDrop, ABoundingBoxKeepsTheWholePieceInside) {
    engine::Object& area = world_->CreateObject("Area");
    auto& box = area.AddComponent<engine::physics2d::BoxCollider2D>();
    box.size = {10, 10};
    auto& piece = Make<Draggable>(
        "Piece", {0, 0, 0},
        [&](Draggable& d) { d.boundingBox = engine::Handle<engine::physics2d::BoxCollider2D>(&box); }, {2, 2});
    Frames(1);
    EXPECT_FALSE(box.Enabled()) << "the area only marks bounds";
    Press({0, 0, 0});
    MoveTo({7, 0, 0});
    Seconds(0.5);
    // The area reaches from -5 to 5 and the piece is 2 wide, so its centre stops at 5 - 1 = 4
    // although the pointer goes on to 7. The left side mirrors this.
    EXPECT_NEAR(4, piece.GetTransform().Position().x, 1e-3);
    MoveTo({-7, 0, 0});
    Seconds(0.5);
    EXPECT_NEAR(-4, piece.GetTransform().Position().x, 1e-3);
    Release();
}

TEST_F(DragDrop, AScaledPieceScalesBackAndGetsItsLayerWhenBothMoveAndScaleHaveEnded) {
    auto& piece = Piece("toy", kPieceAt, [](Draggable& d) {
        d.shouldScale = true;
        d.draggingScale = 1.2f;
        d.onIncorrectHandle = Draggable::ObjectResetType::ResetPosition;
        d.resetDuration = 0.3f;
    });
    Frames(1);
    Press(kPieceAt);
    Seconds(0.6);
    EXPECT_NEAR(1.2f, piece.GetTransform().LocalScale().x, 1e-4);
    MoveTo({0, 3, 0});
    Seconds(0.4);
    Release();
    // At 0.35 s the 0.3 s move back is over but the scale is not; at 0.55 s both have ended. The
    // layer has to wait for the later of the two.
    Seconds(0.35);
    EXPECT_EQ("Selection", piece.GetSpriteRendererGroup()->SortingLayer()) << "the scale is still running";
    Seconds(0.2);
    EXPECT_NEAR(1, piece.GetTransform().LocalScale().x, 1e-4);
    EXPECT_EQ("Midground", piece.GetSpriteRendererGroup()->SortingLayer());
    EXPECT_TRUE(piece.isDraggable);
}

TEST_F(DragDrop, AJumpIntoTheBasketStartsHalfwayAndEndsExactlyInItsSlot) {
    auto& piece = Piece();
    auto& basket = Basket();
    basket.animate = true;
    basket.animationType = Container::AnimationType::Jump;
    basket.useFixedPositions = true;
    basket.fixedPositions = {{0, 0.5f, 0}};
    basket.setSortingLayer = true;
    basket.sortingLayer = "Foreground";
    double endedAt = -1;
    basket.onHandleTweenCompletion.AddListener([&] { endedAt = world_->Time().time; });
    Frames(1);
    Press(kPieceAt);
    MoveTo(kBasketAt);
    Seconds(0.4);
    Release();
    const double releasedAt = world_->Time().time;
    // Read after the release, when the piece already hangs under the basket's slots, so this is
    // its position relative to the new parent.
    const glm::vec3 dropped = piece.GetTransform().LocalPosition();
    // If the animation lasts D, the wait is D/2 and the end comes at 1.5 D. The 0.75 s expected
    // below gives D = 0.5 s and a wait of 0.25 s, so the looks at 0.2 and 0.3 s lie on either side
    // of the start.
    Seconds(0.2);
    EXPECT_EQ(dropped, piece.GetTransform().LocalPosition()) << "it waits half the animation first";
    EXPECT_EQ("Selection", piece.GetSpriteRendererGroup()->SortingLayer());
    Seconds(0.1);
    EXPECT_EQ("Foreground", piece.GetSpriteRendererGroup()->SortingLayer()) << "the layer changes as it jumps";
    Seconds(0.6);
    EXPECT_NEAR(0.75, endedAt - releasedAt, 0.02);
    // Compared exactly, because the jump has to finish on the slot's own value and not merely near
    // it.
    EXPECT_EQ(glm::vec3(0, 0.5f, 0), piece.GetTransform().LocalPosition());
}

TEST_F(DragDrop, ResetComponentDropsTheReturnAfterARejectedDrop) {
    auto& piece = Make<Draggable>("Piece", kPieceAt);
    piece.ResetComponent();
    // Assigned after the reset, so that the reset cannot overwrite it.
    piece.tagToCompare = "toy";
    Basket();
    Frames(1);
    Drag(kPieceAt, kBasketAt);
    // Longer than the roughly 1.1 s that the shake and return take in the wrong-tag test, so a
    // piece still due to go back would have left the basket.
    Seconds(1.5);
    EXPECT_NEAR(kBasketAt.x, piece.GetTransform().Position().x, 0.05) << "nothing sends it back";
    EXPECT_TRUE(piece.isDraggable);
}

}  // namespace
}  // namespace dragdroptest
}  // namespace kittest
