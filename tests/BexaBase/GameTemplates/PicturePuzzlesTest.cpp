// The picture puzzles: strips that push each other along to their order, pre-cut pieces that only their own slot
// takes and that finish the picture once the last has settled, and pieces that slide in and are counted home.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Jigsaw/JigsawPuzzlePartsManager.h"
#include "BexaBase/GameTemplates/Jigsaw/JigsawRandomGameManager.h"
#include "BexaBase/GameTemplates/Jigsaw/Register.h"
#include "BexaBase/GameTemplates/SlidePuzzle/Register.h"
#include "BexaBase/GameTemplates/SlidePuzzle/SlidePuzzleManager.h"
#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/render/SpriteRenderer.h"

namespace kittest {
namespace picturepuzzlestest {
namespace {

using namespace BexaBase::GameTemplates;
using BexaBase::GameUtils::Container;
using BexaBase::GameUtils::Counter;
using BexaBase::GameUtils::Draggable;

// Builds a three-strip puzzle by hand and drives it with simulated drags. Build wires each slot's
// drop event and each strip's pointer-down event to the manager by index, DragSlot moves whatever
// stands in one slot to another, and Order reads the result back from the strips' positions. Build
// has to come first in a test, because the helpers go through manager_, which is null until then.
class Slide : public KitFixture {
protected:
    /// Strip i starts in slot `startSlots[i]`.
    void Build(std::array<int, 3> startSlots) {
        SlidePuzzle::Register();
        engine::Object& game = world_->CreateObject("Puzzle");
        // The object stays inactive until slots, strips and listeners are all in place, so the
        // manager first becomes active with its lists filled.
        game.SetActive(false);
        auto& m = game.AddComponent<SlidePuzzle::SlidePuzzleManager>();
        engine::Object& strips = world_->CreateObject("Strips", &game.GetTransform());
        for (int i = 0; i < 3; ++i) {
            auto& slot = Make<Container>(
                "Slot " + std::to_string(i), m._positions[size_t(i)], [](Container& c) { c.tagToCompare = "strip"; },
                {2, 2}, &game.GetTransform());
            slot.GetObject().GetComponent<engine::SpriteRenderer>()->SetEnabled(false);  // a place, not a thing
            // The manager is told only the slot's index here; the dropped transform is ignored.
            // Which strip is being moved reaches it separately, through the pointer-down listener
            // added to each strip below. The index is captured by value because the loop variable
            // is gone when the event fires.
            slot.onHandleInteraction.AddListener(
                [&m, i](engine::Handle<engine::Transform>) { m.Container_OnHandle(i); });
            m._containers.emplace_back(&slot.GetTransform());
        }
        for (int i = 0; i < 3; ++i) {
            // With startSlots {2, 0, 1}, strip 0 is placed at _positions[2], strip 1 at
            // _positions[0] and strip 2 at _positions[1], which Order() reads from left to right
            // as "120". The tag matches the one the slots compare with.
            auto& strip = Make<Draggable>(
                "Strip " + std::to_string(i), m._positions[size_t(startSlots[size_t(i)])],
                [](Draggable& d) { d.tagToCompare = "strip"; }, {3.3f, 6}, &strips.GetTransform());
            strip.onPointerDownEvent.AddListener([&m, i] { m.Draggable_OnPointerDown(i); });
            m._draggables.emplace_back(&strip.GetTransform());
        }
        game.SetActive(true);
        manager_ = &m;
        Frames(1);
    }
    /// Which strip stands in each slot.
    std::string Order() const {
        // Each slot adds the number of the strip lying within a thousandth of a unit of it. A
        // strip that is still moving or lies off every slot adds nothing, so a result shorter than
        // three characters also shows that something has not settled.
        std::string s;
        for (int slot = 0; slot < 3; ++slot)
            for (int i = 0; i < 3; ++i)
                if (glm::length(manager_->_draggables[size_t(i)]->Position() - manager_->_positions[size_t(slot)]) <
                    1e-3f)
                    s += char('0' + i);
        return s;
    }
    void DragSlot(int from, int to) {
        Drag(manager_->_positions[size_t(from)], manager_->_positions[size_t(to)]);
        // The wait lets the dropped strip and the ones it pushed finish moving; Order() matches
        // strips only when they are practically on a slot.
        Seconds(0.8);
    }
    SlidePuzzle::SlidePuzzleManager* manager_ = nullptr;
};

TEST_F(Slide, AStripPushesThoseBetweenOneSlotBackAndTheOrderEndsIt) {
    Build({2, 0, 1});
    ASSERT_EQ("120", Order());
    DragSlot(1, 1);  // onto its own slot: it goes back and nothing moves
    EXPECT_EQ("120", Order());
    // A drop at y = 5 reaches no slot, so the strip has to travel home by itself. The longer wait
    // covers that return.
    Drag(manager_->_positions[0], {0, 5, 0});  // off every slot
    Seconds(1.2);
    EXPECT_EQ("120", Order());
    DragSlot(0, 2);  // the left strip to the right: the other two shift left
    EXPECT_EQ("201", Order());
    DragSlot(1, 0);  // to the neighbouring slot: the two swap
    EXPECT_EQ("021", Order());
    EXPECT_FALSE(manager_->IsSolved());
    // Strip 1 goes from slot 2 to slot 1 and pushes strip 2 to the right, turning "021" into
    // "012", the one order that counts as solved.
    DragSlot(2, 1);
    Seconds(0.5);  // the picture's little bounce
    EXPECT_EQ("012", Order());
    EXPECT_TRUE(manager_->IsSolved());
}

TEST_F(Slide, OnlyTheOuterStripsDecideThatItIsSolved) {
    // Strip 0 starts at home, while strip 1 stands in slot 2 and strip 2 in slot 1. Positions are
    // then set directly, without a drag, so that IsGameOver() is judged on positions alone.
    Build({0, 2, 1});
    manager_->_draggables[1]->SetPosition({0.4f, 0, 0});
    EXPECT_FALSE(manager_->IsGameOver());
    // Strip 2 now stands at the right end while strip 1 is still at x = 0.4, on no slot at all.
    // The game counts as over all the same, so the middle strip's place is not looked at.
    manager_->_draggables[2]->SetPosition({3.39f, 0, 0});
    EXPECT_TRUE(manager_->IsGameOver());
}

TEST_F(Slide, ContentWhoseStripsStartInTheirOrderIsRefused) {
    SlidePuzzle::Register();
    File("p/strip.yaml", "name: Strip\ncomponents:\n  BoxCollider2D: {}\n  Draggable: {}\n");
    // Only the x of A and C varies; B keeps the default position in the middle. Doubled braces are
    // fmt's escape for literal ones, so the YAML flow maps survive the formatting.
    auto scene = [](const char* name, float first, float last) {
        return fmt::format(
            "name: {}\ncomponents:\n  SlidePuzzleManager: {{_draggables: [A, B, C], _containers: [A, B, C]}}\n"
            "children:\n  - {{name: A, use: p/strip, position: [{}, 0, 0]}}\n  - {{name: B, use: p/strip}}\n"
            "  - {{name: C, use: p/strip, position: [{}, 0, 0]}}\n",
            name, first, last);
    };
    File("p/Solved.scene.yaml", scene("Solved", -3.39f, 3.39f));
    File("p/Mixed.scene.yaml", scene("Mixed", 3.39f, -3.39f));
    // The mixed scene differs from the solved one only in having A and C swapped. That it builds
    // shows that the refusal below comes from the order of the strips and not from some other
    // error in the shared template.
    EXPECT_NO_THROW(Content().BuildScene("Mixed"));
    // The exception is caught by hand because its list of problems is checked too: there must be
    // exactly one, and it must be about the solved start.
    try {
        Content().BuildScene("Solved");
        ADD_FAILURE() << "a puzzle that starts solved was taken";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.Problems(), ::testing::ElementsAre(::testing::HasSubstr("the puzzle starts solved")));
    }
}

class Jigsaws : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        BexaBase::GameTemplates::Jigsaw::Register();
    }
};

// Follows one game from set-up to end: tags are handed out on activation, OnGameInit lays the
// pieces out, a wrong drop sends a piece back, and two right drops lead to the finished picture
// and then the game-over event. The checks between short waits pin down the order of these steps.
TEST_F(Jigsaws, PartsGoOnlyInTheirOwnSlotAndTheGameEndsWhenTheLastHasSettled) {
    engine::Object& game = world_->CreateObject("Jigsaw");
    game.SetActive(false);
    auto& m = game.AddComponent<Jigsaw::JigsawPuzzlePartsManager>();
    engine::Object& area = world_->CreateObject("Area", &game.GetTransform());
    m._splitArea = engine::Handle<engine::SpriteRenderer>(&area.AddComponent<engine::SpriteRenderer>());
    engine::Object& line = world_->CreateObject("Line", &game.GetTransform());
    line.AddComponent<engine::SpriteRenderer>().sprite = square_;
    engine::Object& marks = world_->CreateObject("Marks", &line.GetTransform());
    // The picture and the marks are both children of the line. At the end only the line's own
    // renderer may be switched off, since deactivating the line's object would hide the picture
    // with it.
    engine::Object& picture = world_->CreateObject("Picture", &line.GetTransform());
    picture.SetActive(false);
    m._dottedLine = engine::Handle<engine::Transform>(&line.GetTransform());
    m._finalImage = engine::Handle<engine::Transform>(&picture.GetTransform());
    std::vector<Draggable*> pieces;
    for (int i = 0; i < 4; ++i) {
        // Integer division puts the children in pairs: 0 and 1 at x = -2, 2 and 3 at x = 2. In
        // each pair the even child is the piece and the odd one its slot, so a piece starts
        // exactly where it belongs.
        const glm::vec3 slotAt{-2 + 4.f * float(i / 2), 2, 0};
        if (i % 2 == 0)
            pieces.push_back(&Make<Draggable>("Piece", slotAt, {}, {1.5f, 1.5f}, &area.GetTransform()));
        else
            Make<Container>("Slot", slotAt, {}, {1.5f, 1.5f}, &area.GetTransform());
    }
    // One entry per piece, in the pieces' order. The first triple is the local position where the
    // piece waits once the game has begun, away from its slot.
    m._partsData = {{{-3, -3, 0}, {0, 0, 20}, {1, 1, 1}}, {{3, -3, 0}, {0, 0, -20}, {1, 1, 1}}};
    Notes notes;
    m.OnIncorrectPlacement.AddListener(notes.Note("wrong"));
    m.OnCorrectPlacement.AddListener(notes.Note("placed"));
    m.OnGameOver.AddListener(notes.Note("over"));
    game.SetActive(true);
    Frames(1);
    // A pair shares the child index of its piece, so the tags are Part_0 and Part_2 and there is
    // no Part_1. The slot at child index 3 therefore carries Part_2 as well.
    EXPECT_EQ("Part_0", pieces[0]->tagToCompare);
    EXPECT_EQ("Part_2", pieces[1]->tagToCompare);
    EXPECT_EQ("Part_2", area.GetTransform().ChildObjects()[3]->GetComponent<Container>()->tagToCompare);

    // Shrinking the pieces to nothing first makes the pop-in measurable: a scale above zero can
    // then only come from OnGameInit.
    for (auto* p : pieces) p->GetTransform().SetLocalScale(glm::vec3(0));
    m.OnGameInit();
    Seconds(0.3);
    EXPECT_EQ(glm::vec3(-3, -3, 0), pieces[0]->GetTransform().LocalPosition());
    EXPECT_GT(pieces[0]->GetTransform().LocalScale().x, 0);
    EXPECT_EQ(0, pieces[1]->GetTransform().LocalScale().x) << "the second piece pops in a quarter second later";
    Seconds(1);

    Drag({-3, -3, 0}, {2, 2, 0});  // the other piece's slot
    Seconds(1.2);
    EXPECT_EQ("wrong", notes.Joined());
    EXPECT_EQ(0, m.Placed());
    // This drag starts at (-3, -3) again, so it also proves that the refused piece has returned to
    // its waiting place and can still be picked up.
    Drag({-3, -3, 0}, {-2, 2, 0});
    EXPECT_EQ("wrong", notes.Joined()) << "counted once it has settled, not at the drop";
    Seconds(0.6);
    EXPECT_EQ("wrong placed", notes.Joined());
    EXPECT_EQ(glm::vec3(-2, 2, 0), pieces[0]->GetTransform().Position());
    EXPECT_FALSE(pieces[0]->isDraggable);
    // The last piece starts a staged ending. After 0.55 s it is counted but the picture is still
    // hidden, at 0.8 s the picture has replaced the line and its marks, and by 1.4 s the game-over
    // event has come.
    Drag({3, -3, 0}, {2, 2, 0});
    Seconds(0.55);
    EXPECT_EQ("wrong placed placed", notes.Joined());
    EXPECT_FALSE(picture.ActiveSelf());
    Seconds(0.25);
    EXPECT_TRUE(picture.ActiveSelf());
    EXPECT_FALSE(marks.ActiveSelf());
    EXPECT_FALSE(line.GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_EQ("wrong placed placed", notes.Joined());
    Seconds(0.6);
    EXPECT_EQ("wrong placed placed over", notes.Joined());
}

// The manager shares its object with the counter and the faded picture, and the slots and pieces
// sit under two children of it. The test goes through the waiting place, the staggered slide-in, a
// drop on the wrong slot and then both right ones.
TEST_F(Jigsaws, RandomPiecesSlideInShowTheirSlotWhileHeldAndAreCountedHome) {
    engine::Object& game = world_->CreateObject("Jigsaw");
    game.SetActive(false);
    auto& picture = game.AddComponent<engine::SpriteRenderer>();
    picture.color = {1, 1, 1, 0.3f};
    auto& counter = game.AddComponent<Counter>();
    game.AddComponent<Jigsaw::JigsawRandomGameManager>();
    engine::Object& slots = world_->CreateObject("Slots", &game.GetTransform());
    engine::Object& pieces = world_->CreateObject("Pieces", &game.GetTransform());
    // The pieces' parent stands at x = 3, so the waiting place at local x = 2.25 is 5.25 in the
    // world, and a piece that has arrived at world x = 3 is at local 0.
    pieces.GetTransform().SetPosition({3, 0, 0});
    std::vector<Container*> slot;
    std::vector<Draggable*> piece;
    for (int i = 0; i < 2; ++i) {
        const std::string tag = "piece " + std::to_string(i);
        slot.push_back(&Make<Container>(
            "Slot", {-3, 2.f - 3.f * float(i), 0}, [tag](Container& c) { c.tagToCompare = tag; }, {1.5f, 1.5f},
            &slots.GetTransform()));
        // The slot's renderer serves as its outline and starts switched off, so finding it enabled
        // later means that the press did it.
        slot.back()->GetObject().GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
        piece.push_back(&Make<Draggable>(
            "Piece", {3, 2.f - 3.f * float(i), 0}, [tag](Draggable& d) { d.tagToCompare = tag; }, {1.5f, 1.5f},
            &pieces.GetTransform()));
    }
    game.SetActive(true);
    Frames(1);
    EXPECT_EQ(2, counter.targetValue);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(2.25f, piece[1]->GetTransform().LocalPosition().x) << "waiting off to the side";
    game.GetComponent<Jigsaw::JigsawRandomGameManager>()->OnGameInit();
    Seconds(1.1);
    EXPECT_GT(piece[1]->GetTransform().LocalPosition().x, 2) << "the second piece comes a little later";
    Seconds(1);
    EXPECT_FLOAT_EQ(3, piece[0]->GetTransform().Position().x);

    auto* outline0 = slot[0]->GetObject().GetComponent<engine::SpriteRenderer>();
    auto* outline1 = slot[1]->GetObject().GetComponent<engine::SpriteRenderer>();
    // Holding piece 1 shows the outline of slot 1 and no other. Dropping it over slot 0 hides that
    // outline again and leaves the counter at 0.
    Press(piece[1]->GetTransform().Position());
    EXPECT_TRUE(outline1->Enabled());
    EXPECT_FALSE(outline0->Enabled());
    MoveTo(slot[0]->GetTransform().Position());  // not its slot
    Seconds(0.4);
    Release();
    EXPECT_FALSE(outline1->Enabled());
    Seconds(1.2);
    EXPECT_EQ(0, counter.currValue);
    for (int i = 0; i < 2; ++i) {
        Drag(piece[size_t(i)]->GetTransform().Position(), slot[size_t(i)]->GetTransform().Position());
        Seconds(0.6);
        EXPECT_FALSE(piece[size_t(i)]->isDraggable);
    }
    EXPECT_EQ(2, counter.currValue);
    // The picture began with an alpha of 0.3 and is fully opaque once both pieces are home; the
    // pieces themselves are switched off.
    EXPECT_EQ(glm::vec4(1), picture.color);
    EXPECT_FALSE(piece[0]->GetObject().ActiveSelf());
}

// The random jigsaw's authoring side: its regions' ten see-through colours, and world points over the picture as
// pixels of its texture (the picture centred on the object).
TEST_F(Jigsaws, TheAuthoringSideColoursItsRegionsAndFindsTheirPixels) {
    engine::Object& picture = world_->CreateObject("Picture");
    picture.GetTransform().SetLocalScale({2, 2, 1});
    auto sprite = std::make_shared<engine::Sprite>();
    // At 200 x 100 pixels for 2 x 1 units there are 100 pixels to a unit, and the object's scale
    // of 2 halves that to 50 per world unit. The conversion has to take the scale into account.
    sprite->texture = engine::gfx::Texture::FromPixels(200, 100, std::vector<uint8_t>(200 * 100 * 4, 255));
    picture.AddComponent<engine::SpriteRenderer>().sprite = sprite;  // 2 x 1 units, shown 4 x 2
    auto& authoring = picture.AddComponent<Jigsaw::GameInitializer>();
    authoring._width = 200;
    authoring._height = 100;
    authoring.ResetRegionColors();
    ASSERT_EQ(10u, authoring._regionColors.size());
    EXPECT_EQ(glm::vec4(1, 0, 0, 127.f / 255), authoring._regionColors[0]);
    for (const auto& c : authoring._regionColors) EXPECT_FLOAT_EQ(127.f / 255, c.a);
    authoring.ResetRegionColors();
    EXPECT_EQ(10u, authoring._regionColors.size()) << "set again, not added to";

    // The object's centre maps to the middle of the texture and the lower left corner to pixel (0,
    // 0). For (1, 0.5) the sum is 100 + 1 x 50 = 150 across and 50 + 0.5 x 50 = 75 up.
    EXPECT_EQ(glm::ivec2(100, 50), authoring.WorldSpaceToTextureSpace({0, 0, 0}));
    EXPECT_EQ(glm::ivec2(0, 0), authoring.WorldSpaceToTextureSpace({-2, -1, 0}));
    EXPECT_EQ(glm::ivec2(150, 75), authoring.WorldSpaceToTextureSpace({1, 0.5f, 0}));
}

}  // namespace
}  // namespace picturepuzzlestest
}  // namespace kittest
