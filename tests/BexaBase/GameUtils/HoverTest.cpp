// Tools made of a hovering draggable: the eraser, the timer and the forceps; and the trigger that needs no drag.

#include <gmock/gmock.h>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/EraserHoverAction.h"
#include "BexaBase/GameUtils/ForcepsHoverAction.h"
#include "BexaBase/GameUtils/TimerHoverAction.h"
#include "BexaBase/GameUtils/Trigger.h"
#include "KitFixture.h"

namespace kittest {
namespace hovertest {
namespace {

using namespace BexaBase::GameUtils;

// Drives hovering tools with a simulated finger and checks what they do to the item beneath them.
// Tool() makes a draggable with the action under test, Item() a container with a matching tag;
// most tests then press on the tool, carry it over the item and away, and read events, sprite
// alpha or parentage. The tool trails the finger, so pauses after a move let it catch up before
// the next step. The anchor test calls the action directly, and the trigger test moves its object
// without a finger.
constexpr glm::vec3 kToolAt{-3, 0, 0};
constexpr glm::vec3 kItemAt{2, 0, 0};
// Three units above the tool's start and well clear of the item, so the one-unit boxes cannot
// touch here.
constexpr glm::vec3 kAway{-3, 3, 0};

class Hover : public KitFixture {
protected:
    // Make has already switched the object on when the action is added, so `setup` runs on a live
    // component, unlike the setup passed to Make. The tests set everything up first and only then
    // run a frame.
    template <class Action>
    Action& Tool(std::function<void(Action&)> setup = {}) {
        auto& tool = Make<Draggable>("Tool", kToolAt, [](Draggable& d) { d.isHover = true; });
        tool.tagToCompare = "dirt";
        auto& action = tool.GetObject().template AddComponent<Action>();
        if (setup) setup(action);
        return action;
    }
    // The default tag equals the one Tool() looks for; pass another to get an item that the tool
    // should ignore.
    Container& Item(const std::string& tag = "dirt", glm::vec3 at = kItemAt) {
        auto& item = Make<Container>("Item", at);
        item.tagToCompare = tag;
        return item;
    }
};

TEST_F(Hover, HoldingTheEraserOverAnItemFadesItOutInFiveSecondsAndErasesItOnce) {
    auto& eraser = Tool<EraserHoverAction>([](EraserHoverAction& e) { e.HoldToErase = true; });
    auto& item = Item();
    int erased = 0;
    eraser.OnItemErase.AddListener([&](engine::Handle<engine::Transform>) { ++erased; });
    Frames(1);
    Press(kToolAt);
    MoveTo(kItemAt, 30);  // a child's slow move: the tool reaches the item while the finger still moves
    // Timed from the finger's arrival, while the tool meets the item at a slightly different
    // moment, hence the 0.35 s tolerance. The loop gives up after 7 s, so an eraser that does not
    // fire fails the check instead of hanging the run.
    const double arrived = world_->Time().time;
    auto& sprite = *item.GetObject().GetComponent<engine::SpriteRenderer>();
    while (erased == 0 && world_->Time().time - arrived < 7) Frames(1);
    EXPECT_NEAR(5, world_->Time().time - arrived, 0.35);
    EXPECT_LE(sprite.color.a, 0);
    // The tool is still held over the spot, so a second erase would have time to show.
    Seconds(1);
    EXPECT_EQ(1, erased) << "an erased item is no longer seen";
    EXPECT_EQ(1, eraser.ItemsErased());
    Release();
}

TEST_F(Hover, RubbingErasesOneStepEachTimeTheEraserComesOntoTheItem) {
    Tool<EraserHoverAction>();
    auto& item = Item();
    auto& sprite = *item.GetObject().GetComponent<engine::SpriteRenderer>();
    Frames(1);
    Press(kToolAt);
    for (int pass = 0; pass < 3; ++pass) {
        MoveTo(kItemAt, 4);
        MoveTo(kItemAt + glm::vec3(0.2f, 0.2f, 0), 4);  // a wiggle on the item
        MoveTo(kAway, 4);
        // 21 frames for the trailing tool to leave the item. Without them it might still be over
        // it when the next pass begins, and that pass would not count as coming onto it again.
        Seconds(0.35);
    }
    // Three steps of 0.2 from full opacity: 1, 0.8, 0.6, 0.4. If the wiggle counted too, the alpha
    // would be lower.
    EXPECT_NEAR(0.4f, sprite.color.a, 1e-4);
    Release();
}

TEST_F(Hover, TheTimerNeedsAFullRestAgainAfterLeaving) {
    auto& timer = Tool<TimerHoverAction>([](TimerHoverAction& t) { t.TimeInSeconds = 1; });
    auto& item = Item();
    Notes notes;
    timer.OnTimerEnd.AddListener(notes.Note("timer"));
    item.OnHoverInteractionEvent.AddListener(notes.Note("interaction"));
    Frames(1);
    Press(kToolAt);
    MoveTo(kItemAt, 2);
    // Short of the 1 s needed, so nothing may fire yet.
    Seconds(0.6);
    MoveTo(kAway, 2);
    Seconds(0.4);  // the tool has caught up, away from the item
    MoveTo(kItemAt, 2);
    Seconds(0.3);
    const double back = world_->Time().time;
    while (notes.list.empty() && world_->Time().time - back < 2) Frames(1);
    EXPECT_EQ("timer interaction", notes.Joined());
    // A fresh count has about 0.7 s left here, since 0.3 s passed before `back` was read. Had the
    // earlier 0.6 s been kept, only about 0.1 s would be left.
    EXPECT_GT(world_->Time().time - back, 0.6) << "the 0.6 s before leaving do not count";
    // Long enough for another whole 1 s count while the tool stays on the item.
    Seconds(2);
    EXPECT_EQ(2u, notes.list.size()) << "it stops timing once it has fired";
    Release();
}

TEST_F(Hover, ForcepsCarryAnItemOnTopAndPutItBackAfterAMissedDrop) {
    auto& forceps = Tool<ForcepsHoverAction>([](ForcepsHoverAction& f) {
        f.pickContainerTag = "dirt";
        f.dropContainerTag = "bin";
        f.anchorDirection = Draggable::AnchorDirection::TopCenter;
    });
    // A parent of its own lets the test see that the item returns to its old place in the
    // hierarchy, not just to its old position.
    engine::Object& shelf = world_->CreateObject("Shelf");
    auto& item = Make<Container>("Item", kItemAt, {}, {0.5f, 0.5f}, &shelf.GetTransform());
    item.tagToCompare = "dirt";
    Frames(1);
    Press(kToolAt);
    MoveTo(kItemAt, 30);
    ASSERT_EQ(&item.GetTransform(), forceps.HoldingObject());
    // While something is held the draggable looks for the drop tag; the pick tag must come back
    // once the forceps are empty, as checked at the end.
    EXPECT_EQ("bin", forceps.GetObject().GetComponent<Draggable>()->tagToCompare);
    EXPECT_NEAR(0, item.GetTransform().LocalPosition().x, 1e-4);
    // Half the tool's height (0.5) plus half the item's (0.25).
    EXPECT_NEAR(0.5f + 0.25f, item.GetTransform().LocalPosition().y, 1e-3) << "its lower edge on the tool's top";
    EXPECT_EQ(engine::DrawLayer::Selection, item.GetObject().GetComponent<engine::SpriteRenderer>()->layer);

    MoveTo(kAway, 3);
    Seconds(0.4);
    // No object carries the "bin" tag, so this drop misses wherever it happens.
    Release();
    // Time for the item to travel home before its place is read.
    Seconds(0.6);
    EXPECT_EQ(&shelf.GetTransform(), item.GetTransform().Parent());
    EXPECT_NEAR(kItemAt.x, item.GetTransform().Position().x, 1e-3);
    EXPECT_EQ(nullptr, forceps.HoldingObject());
    EXPECT_EQ("dirt", forceps.GetObject().GetComponent<Draggable>()->tagToCompare);
    EXPECT_EQ(engine::DrawLayer::Midground, item.GetObject().GetComponent<engine::SpriteRenderer>()->layer);
}

TEST_F(Hover, TheAnchorPutsTheItemAtTheChosenSideAndTheOlderToolIgnoresColliderOffsets) {
    using A = Draggable::AnchorDirection;
    struct Case {
        A anchor;
        // MiddleRight: half the tool (1) plus half the item (0.25) gives 1.25, and the collider
        // offset of 0.5 makes it 1.75. BottomLeft: 0.5 - 1 - 0.25 = -0.75, or -1.25 without the
        // offset. On a centred axis both tools use the object's origin, so x stays 0 for TopCenter
        // and MiddleCenter.
        glm::vec2 exact, older;  // the item's local position under each tool
    };
    // Tool: 2 x 1 box offset by (0.5, 0); item: 0.5 x 0.5 box with no offset.
    const std::vector<Case> cases = {
        {A::TopCenter, {0, 0.75f}, {0, 0.75f}},
        {A::MiddleRight, {1.75f, 0}, {1.25f, 0}},
        {A::BottomLeft, {-0.75f, -0.75f}, {-1.25f, -0.75f}},
        {A::MiddleCenter, {0, 0}, {0, 0}},
    };
    for (bool older : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(older ? "older " : "") + std::to_string(int(c.anchor)));
            auto& tool = Make<Draggable>("Tool", kToolAt, {}, {2, 1});
            tool.GetTouchCollider()->offset = {0.5f, 0};
            ForcepsHoverAction& action =
                older ? tool.GetObject().AddComponent<Forceps>() : tool.GetObject().AddComponent<ForcepsHoverAction>();
            action.anchorDirection = c.anchor;
            // Cleared so that the position comes from the anchor alone.
            action.followOffset = {0, 0, 0};
            auto& item = Make<Container>("Item", kItemAt, {}, {0.5f, 0.5f});
            // Called directly, with no finger and no frames, so nothing but the anchor places the
            // item.
            action.OnDrag(tool, item);
            const glm::vec2 expected = older ? c.older : c.exact;
            EXPECT_NEAR(expected.x, item.GetTransform().LocalPosition().x, 1e-3);
            EXPECT_NEAR(expected.y, item.GetTransform().LocalPosition().y, 1e-3);
            world_->DestroyImmediate(tool.GetObject());
        }
}

TEST_F(Hover, ATriggerReportsEnterOnceStayEachFrameAndExitTheFrameAfter) {
    auto& trigger = Make<Trigger>("Trigger", {-3, 0, 0});
    trigger.tagToCompare = "dirt";
    auto& item = Item();
    Item("other", kItemAt);  // another tag at the same place is not reported
    Notes notes;
    trigger.OnTouchEnter.AddListener(notes.Note("enter"));
    trigger.OnTouchStay.AddListener(notes.Note("stay"));
    trigger.OnTouchExit.AddListener(notes.Note("exit"));
    item.OnHoverEnterEvent.AddListener(notes.Note("item-enter"));
    item.OnHoverExitEvent.AddListener(notes.Note("item-exit"));
    Frames(1);
    trigger.GetTransform().SetPosition(kItemAt);
    // The first overlapping frame gives only the enter pair, the next two one stay each. The
    // single frame after moving back gives the exit pair.
    Frames(3);
    trigger.GetTransform().SetPosition({-3, 0, 0});
    Frames(1);
    EXPECT_EQ("enter item-enter stay stay exit item-exit", notes.Joined());
}

}  // namespace
}  // namespace hovertest
}  // namespace kittest
