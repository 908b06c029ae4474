// The fishing rod: the line cast out to a tapped fish and reeled in with it, one fish at a time, each catch reeling
// from the start.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/Core/KitEvents.h"
#include "BexaBase/GameTemplates/Fishing/FishingGameManager.h"
#include "BexaBase/GameTemplates/Fishing/Register.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Controller.h"

namespace kittest {
namespace fishingtest {
namespace {

using namespace BexaBase::GameTemplates::Fishing;

// This repeats the rod's position in the rig below, whose Tip has no offset of its own; the two
// must change together.
constexpr glm::vec3 kTip{-4, 3, 0};

// SetUp builds the rig from content and binds a listener that notes the catch and frees the rod.
// Tests choose a fish with CatchFish or Catch and step frames until the rod reports the next
// phase: casting, reeling in, then caught. The frame counter advances only inside StepUntil, so
// reel times are measured there.
class Fishing : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        // The rig as content lays it out: the rod, the line hanging 2 units from its tip, the hook at the line's end.
        File("fish/rod.anim.yaml",
             "default: FishingRod_Active\nstates:\n  - {name: FishingRod_Active}\n  - {name: FishingRod_ReelOut}\n"
             "  - {name: FishingRod_ReelIn}\n");
        // The two inner points divide the 2-unit line into thirds, and the hook starts at distance
        // 2, the end of the line, without playing. Handles are given as paths from the rig, so
        // renaming an object means changing the paths as well.
        File("fish/rig.yaml", R"(name: Rig
children:
  - name: Rod
    position: [-4, 3, 0]
    components: {Animator: {controller: fish/rod}}
    children:
      - name: Line And Hook
        children:
          - {name: Tip}
          - {name: Point 1, position: [0, -0.667, 0]}
          - {name: Point 2, position: [0, -1.333, 0]}
          - {name: End, position: [0, -2, 0]}
          - {name: Line, components: {Path: {}, LineRenderer: {}}}
          - name: Hook
            components: {PathFollower: {path: Rod/Line And Hook/Line, speed: 10, distance: 2, playing: false}}
  - name: Fishing
    components:
      FishingGameManager:
        _splinePoints: [Rod/Line And Hook/Point 1, Rod/Line And Hook/Point 2]
        _firstPoint: Rod/Line And Hook/Tip
        _lastPoint: Rod/Line And Hook/End
        _lineRenderer: Rod/Line And Hook/Line
        _spline: Rod/Line And Hook/Line
        _hookController: Rod/Line And Hook/Hook
        _fishingRodAnimator: Rod
        _lineAndHook: Rod/Line And Hook
)");
        // The asset kinds are added before the rig is instantiated, since its Animator names a
        // controller file.
        engine::animation::AddAssetKinds(Content());
        engine::Object& rig = world_->Instantiate(Content().Template("fish/rig"));
        // Fishing is the second child of the rig, after the rod, so adding an object before it in
        // the text would break this lookup.
        rod_ = rig.GetTransform().Child(1).GetObject().GetComponent<FishingGameManager>();
        line_ = rod_->_lineRenderer.TryGet();
        hook_ = rod_->_hookController.TryGet();
        rod_->OnFishCatchSuccess.AddListener([this](engine::Handle<engine::Transform> fish) {
            caught_.push_back(fish ? fish->GetObject().Name() : "(gone)");
            caughtFrame_ = frame_;
            // The rod is reset from inside its own catch event, so the manager has to cope with
            // being reset while it is still raising it. The name and frame are noted first.
            rod_->Reset();
        });
        Frames(1);
    }
    engine::Transform& Fish(const char* name, glm::vec3 at) {
        engine::Object& fish = world_->CreateObject(name);
        fish.GetTransform().SetPosition(at);
        return fish.GetTransform();
    }
    /// Steps frames until `done` holds or `seconds` have passed; true when it held.
    bool StepUntil(const std::function<bool()>& done, double seconds = 30) {
        // A second counts as 60 frames, so the default of 30 seconds allows 1800. The condition is
        // tested before each step, so one that already holds costs no frame.
        for (int i = 0; i < int(seconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
            ++frame_;
        }
        return done();
    }
    /// Catches `fish`, answering how many frames the reel took from its start to the catch.
    int Catch(engine::Transform& fish) {
        const size_t before = caught_.size();
        rod_->CatchFish(engine::Handle<engine::Transform>(&fish));
        // A fish close to the tip may be caught in the very frame the reel starts, and IsReelingIn
        // would then never be seen true here; the second condition ends the wait in that case.
        EXPECT_TRUE(StepUntil([&] { return rod_->IsReelingIn() || caught_.size() > before; }))
            << "the line reaches the fish";
        const long reelFrom = frame_;
        EXPECT_TRUE(StepUntil([&] { return caught_.size() > before; })) << "the fish comes in";
        // The catch is noted while a frame runs, before the counter goes up. A catch in the first
        // frame after the reel is seen gives 0, and one in the frame that started the reel gives
        // -1.
        return int(caughtFrame_ - reelFrom);
    }
    float LineLength() const {
        float length = 0;
        // Starting at 1 makes a line of no points or a single point measure 0.
        for (size_t i = 1; i < line_->points.size(); ++i)
            length += glm::distance(line_->points[i - 1], line_->points[i]);
        return length;
    }

    FishingGameManager* rod_ = nullptr;
    engine::LineRenderer* line_ = nullptr;
    engine::path::PathFollower* hook_ = nullptr;
    std::vector<std::string> caught_;
    long frame_ = 0, caughtFrame_ = 0;
};

TEST_F(Fishing, TheLineGoesOutToTheFishWhichStaysPutUntilTheHookIsInThenIsReeledToTheRodTip) {
    engine::Transform& fish = Fish("Carp", {3, -3, 0});
    auto& sequence = fish.GetObject().AddComponent<EventSequence>();
    int invoked = 0;
    // One event is placed in the sequence on the fish; it is expected to be raised once over the
    // whole catch.
    sequence.sequenceEvents.resize(1);
    sequence.sequenceEvents[0].AddListener([&] { ++invoked; });
    EXPECT_NEAR(2, LineLength(), 0.01) << "the line hangs from the tip to the hook";

    rod_->CatchFish(engine::Handle<engine::Transform>(&fish));
    // While the hook runs out, the drawn line ends at it and the fish has not moved.
    bool cutAtHook = false, stayed = true;
    // The condition doubles as a probe run between frames. The fish staying put must hold at every
    // look before the reel starts, while the line ending at the hook needs to be seen just once,
    // and with a length clearly below the full spline, so that a line drawn whole does not pass.
    ASSERT_TRUE(StepUntil([&] {
        if (!rod_->IsReelingIn()) stayed &= fish.Position() == glm::vec3(3, -3, 0);
        if (hook_->playing && !line_->points.empty())
            cutAtHook |= glm::distance(line_->points.back(), hook_->GetTransform().Position()) < 1e-3f &&
                         LineLength() < rod_->_spline->Length() - 0.1f;
        return rod_->IsReelingIn();
    }));
    EXPECT_TRUE(cutAtHook);
    EXPECT_TRUE(stayed);
    EXPECT_LT(glm::distance(hook_->GetTransform().Position(), fish.Position()), 0.01f);

    ASSERT_TRUE(StepUntil([&] { return !caught_.empty(); }));
    EXPECT_THAT(caught_, ::testing::ElementsAre("Carp"));
    EXPECT_EQ(1, invoked);
    EXPECT_LT(glm::distance(fish.Position(), kTip), FishingGameManager::kCaughtDistance);
    EXPECT_FALSE(rod_->IsCatching());
    // Reset, bound to the catch, hangs the line straight down again with the hook at its end.
    Frames(1);
    EXPECT_NEAR(2, LineLength(), 0.01);
    EXPECT_LT(glm::distance(hook_->GetTransform().Position(), kTip + glm::vec3(0, -2, 0)), 1e-3f);
    EXPECT_FALSE(hook_->playing);
}

TEST_F(Fishing, AFishChosenWhileACatchRunsIsIgnoredAndCanBeCaughtOnceTheRodIsFree) {
    engine::Transform& first = Fish("Carp", {3, -3, 0});
    engine::Transform& second = Fish("Trout", {0, -4, 0});
    rod_->CatchFish(engine::Handle<engine::Transform>(&first));
    Frames(30);
    rod_->CatchFish(engine::Handle<engine::Transform>(&second));  // casting
    ASSERT_TRUE(StepUntil([&] { return rod_->IsReelingIn(); }));
    rod_->CatchFish(engine::Handle<engine::Transform>(&second));  // reeling
    ASSERT_TRUE(StepUntil([&] { return !caught_.empty(); }));
    // The extra half second would bring out a second catch that had been queued instead of
    // ignored.
    Frames(30);
    EXPECT_THAT(caught_, ::testing::ElementsAre("Carp"));
    EXPECT_EQ(glm::vec3(0, -4, 0), second.Position());

    Catch(second);
    EXPECT_THAT(caught_, ::testing::ElementsAre("Carp", "Trout"));
    EXPECT_LT(glm::distance(second.Position(), kTip), FishingGameManager::kCaughtDistance);
}

TEST_F(Fishing, EveryCatchReelsInFromTheStartSoALaterFishTakesAsLongAsTheFirst) {
    engine::Transform& first = Fish("Carp", {4, -3, 0});
    engine::Transform& second = Fish("Trout", {4, -3, 0});
    // Both fish share one place so that their reels cover the same distance; the second is kept
    // inactive until the first is done.
    second.GetObject().SetActive(false);
    const int firstReel = Catch(first);
    EXPECT_GT(firstReel, 20) << "the fish closes in over a while, not at once";
    first.GetObject().SetActive(false);
    second.GetObject().SetActive(true);
    Frames(10);
    const int secondReel = Catch(second);
    // If progress from the first reel carried over, the second would be clearly shorter; two
    // frames of difference are allowed.
    EXPECT_NEAR(firstReel, secondReel, 2);
}

TEST_F(Fishing, AFishAlreadyNearTheTipIsCaughtOnTheFirstFrameOfTheReel) {
    // The fish lies about 1.12 units from the tip, the length of the offset (1, -0.5).
    const int frames = Catch(Fish("Minnow", kTip + glm::vec3(1, -0.5f, 0)));
    EXPECT_LE(frames, 1);
    EXPECT_EQ(1u, caught_.size());
}

TEST_F(Fishing, AFishThatGoesAwayMidCatchFreesTheRod) {
    engine::Transform& fish = Fish("Carp", {3, -3, 0});
    rod_->CatchFish(engine::Handle<engine::Transform>(&fish));
    ASSERT_TRUE(StepUntil([&] { return rod_->IsReelingIn(); }));
    world_->DestroyImmediate(fish.GetObject());
    Frames(2);
    EXPECT_FALSE(rod_->IsCatching());
    // The listener would have noted "(gone)" for a catch raised without its fish, so an empty list
    // means that no catch was raised at all.
    EXPECT_TRUE(caught_.empty());
    // A full catch afterwards shows that the lost fish left nothing behind that blocks the next
    // one.
    const int frames = Catch(Fish("Trout", {2, -2, 0}));
    EXPECT_GT(frames, 0);
    EXPECT_EQ(1u, caught_.size());
}

}  // namespace
}  // namespace fishingtest
}  // namespace kittest
