// The hint hand on the real template: steps in turn, hiding past the last, and a tap that a drag's move cannot carry
// off.

#include <gmock/gmock.h>

#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "KitFixture.h"
#include "engine/app/Runtime.h"
#include "engine/data/Content.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace kittest {
namespace handhinttest {
namespace {

using namespace BexaBase::GameUtils;

// Builds the hint hand from its template and checks where it stands as tutorials play, stop and
// follow one another. SetUp makes three target points and a touch panel; Drag() and Tap() describe
// animations that refer to those points. Each test hands such animations to the handler, directly
// or as a list of steps, lets frames pass and compares the hand's world position with the targets.
// The targets are shared by reference, so moving one during a test also changes what a running
// animation sees.
class HandHint : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        assets_ = engine::OpenContent(GILVO_ASSETS_DIR);
        hand_ = &world_->Instantiate(assets_->Template("shared/kit/hint_hand"));
        handler_ = hand_->GetComponent<HandTutorialHandler>();
        from_ = &world_->CreateObject("From").GetTransform();
        from_->SetPosition({-4, -1, 0});
        to_ = &world_->CreateObject("To").GetTransform();
        to_->SetPosition({4, 1, 0});
        tapAt_ = &world_->CreateObject("TapAt").GetTransform();
        tapAt_->SetPosition({1, 2, 0});
        panel_ = &world_->CreateObject("Panel");
        handler_->touchPanel = engine::Handle<engine::Object>(panel_);
    }
    // The ends are handles to live transforms, not copied points, which is what lets a test move
    // from_ or to_ after the animation has been handed over. One pass takes 1 s, and the waits in
    // the tests are worked out from that.
    HandAnimation Drag() const {
        HandAnimation a;
        a.handTutorialType = HandTutorialType::Drag;
        a.fromPositionTransform = engine::Handle<engine::Transform>(from_);
        a.toPositionTransform = engine::Handle<engine::Transform>(to_);
        a.duration = 1;
        return a;
    }
    // The type is left at its default, so these tests depend on a new HandAnimation being a tap.
    // Only the one position is needed.
    HandAnimation Tap() const {
        HandAnimation a;
        a.fromPositionTransform = engine::Handle<engine::Transform>(tapAt_);
        return a;
    }
    glm::vec3 HandAt() const { return hand_->GetTransform().Position(); }

    std::unique_ptr<engine::Content> assets_;
    engine::Object* hand_ = nullptr;
    HandTutorialHandler* handler_ = nullptr;
    engine::Transform *from_ = nullptr, *to_ = nullptr, *tapAt_ = nullptr;
    engine::Object* panel_ = nullptr;
};

TEST_F(HandHint, StepsPlayInTurnAndOneTooManyHidesTheHandAndPanelWithoutCounting) {
    EXPECT_FALSE(handler_->Showing()) << "hidden from the start";
    handler_->handAnimations = {Tap(), Drag()};
    handler_->PlayNextTutorial();
    EXPECT_TRUE(handler_->Showing());
    EXPECT_EQ(tapAt_->Position(), HandAt());
    handler_->PlayNextTutorial();
    EXPECT_TRUE(handler_->Dragging());
    EXPECT_EQ(2, handler_->counter);
    // Switched on by hand so that finding it off below proves the surplus call hid it, whatever
    // the earlier steps did to it.
    panel_->SetActive(true);
    handler_->PlayNextTutorial();
    EXPECT_FALSE(handler_->Showing());
    EXPECT_FALSE(panel_->ActiveSelf());
    EXPECT_EQ(2, handler_->counter);
}

TEST_F(HandHint, TheDragLoopFollowsTargetsThatMoveAndRestartsFromTheStartAfterHiding) {
    handler_->PlayTutorial(Drag());
    EXPECT_EQ(from_->Position(), HandAt());
    // 48 frames: a 0.3 s lead before the move, then half of its 1 s. The checks only ask for a
    // point strictly between the ends, so they hold for any easing.
    Seconds(0.3 + 0.5);
    const glm::vec3 midway = HandAt();
    EXPECT_GT(midway.x, -4);
    EXPECT_LT(midway.x, 4);
    handler_->HideTutorial();
    Seconds(0.3);
    EXPECT_EQ(midway, HandAt()) << "the move stops where it is";
    EXPECT_FALSE(handler_->Showing());

    handler_->PlayTutorial(Drag());
    EXPECT_EQ(from_->Position(), HandAt());
    // Moved after the play call but still within the 0.3 s lead, so an end point read at the call
    // would leave x at 4 instead of 2.
    to_->SetPosition({2, -3, 0});
    // The extra 0.1 s goes past the end of the move; the hand must still be resting at the end
    // point then, not already on its next pass.
    Seconds(0.3 + 1 + 0.1);
    EXPECT_NEAR(2, HandAt().x, 1e-4) << "the end is read when the move starts";
    from_->SetPosition({-1, -1, 0});
    Seconds(1);
    EXPECT_NEAR(-1, HandAt().x, 1e-4) << "the next pass starts from where the start is now";
}

TEST_F(HandHint, ATapAfterADragStaysWhereItTapsWhicheverWayItCame) {
    for (bool throughSteps : {false, true}) {
        SCOPED_TRACE(throughSteps);
        // Each round has to begin with the drag. A counter left at 1 would begin it with the tap,
        // and no move would be in flight to cancel.
        handler_->counter = 0;
        handler_->handAnimations = {Drag(), Tap()};
        handler_->PlayNextTutorial();
        Seconds(0.5);  // the move is in flight
        if (throughSteps)
            handler_->PlayNextTutorial();
        else
            handler_->PlayTutorial(Tap());
        EXPECT_FALSE(handler_->Dragging());
        // At 0.5 s the drag still has 0.8 s to run (0.3 + 1 - 0.5), so 1.5 s is enough for a
        // leftover move to drag the hand away and fail the next check.
        Seconds(1.5);
        EXPECT_EQ(tapAt_->Position(), HandAt());
        handler_->HideTutorial();
    }
}

TEST_F(HandHint, AHandInTheWorldPointsAtAButtonColumnOnTheScreenWhereTheColumnShows) {
    // A column anchored to the right edge by its right side, as a palette is: its own position is that edge.
    auto& ui = world_->CreateObject("UI");
    ui.AddComponent<engine::Canvas>();
    ui.AddComponent<engine::UIRect>();
    auto& column = world_->CreateObject("Column", &ui.GetTransform());
    auto& rect = column.AddComponent<engine::UIRect>();
    rect.anchorMin = rect.anchorMax = {1, 0.5f};
    rect.pivot = {1, 0.5f};
    rect.anchoredPosition = {-20, -40};
    rect.sizeDelta = {180, 760};
    Frames(1);
    const glm::vec2 middle = (rect.Corners()[0] + rect.Corners()[2]) * 0.5f;
    // The right side is 20 in from the edge and half of the 180 width is 90 more, so the middle
    // lies 110 from the edge.
    EXPECT_NEAR(engine::Screen::Width() - 110, middle.x, 0.5f);
    HandAnimation tap;
    tap.fromPositionTransform = engine::Handle<engine::Transform>(&column.GetTransform());
    handler_->PlayTutorial(tap);
    const glm::vec3 expected = camera_->ScreenToWorld(middle);
    EXPECT_NEAR(expected.x, HandAt().x, 1e-3f);
    EXPECT_NEAR(expected.y, HandAt().y, 1e-3f);
    EXPECT_LT(std::abs(HandAt().x), camera_->HalfWidth()) << "on the screen";
}

}  // namespace
}  // namespace handhinttest
}  // namespace kittest
