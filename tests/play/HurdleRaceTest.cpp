// The hurdle race in the picnic park by touch, from the menus to the finish at each screen shape: a touch long before
// a hurdle leaps nothing, the race waits at the first hurdle with a hint hand until the child touches, each touch in
// a hurdle's window leaps it, and a missed hurdle only bumps the waiter for a moment, after which he runs and leaps
// again; the hedgehog leaps as often as the waiter. Left mid-race, nothing of it stays behind.

#include <gtest/gtest.h>

#include "BexaBase/GameTemplates/Racing/RacingCharacterController.h"
#include "BexaBase/GameTemplates/Racing/RacingObstacle.h"
#include "SizedPlaythrough.h"
#include "engine/scene/World.h"

namespace playtest {
namespace hurdleracetest {
namespace {

using BexaBase::GameTemplates::Racing::RacingCharacterController;
using BexaBase::GameTemplates::Racing::RacingObstacle;

constexpr const char* kStep = "Race(Clone)";

class HurdleRacePlay : public SizedPlaythrough {
protected:
    static RacingCharacterController& Racer(const char* name) {
        return *engine::World::Current().Find(kStep)->Find(name)->GetComponent<RacingCharacterController>();
    }
    /// Frames until `done` holds, for at most `seconds`; whether it did.
    bool FramesUntil(const std::function<bool()>& done, double seconds = 20) {
        for (int i = 0; i < int(seconds * 60) && !done(); ++i) Driver().Frames(1);
        return done();
    }
};

TEST_P(HurdleRacePlay, TheWaiterLeapsTheHurdlesToTheFinishAfterAnEarlyTouchAndAMiss) {
    ASSERT_TRUE(Driver().Open("HurdleRace")) << Output();
    ASSERT_TRUE(Driver().Until("object", kStep)) << Output();
    Shot("hurdle-start");
    auto& waiter = Racer("Waiter");
    auto& hedgehog = Racer("Hedgehog");
    // A touch long before the first hurdle leaps nothing.
    ASSERT_TRUE(FramesUntil([&] { return waiter.IsMoving(); })) << Output();
    size_t from = lines_.size();
    ASSERT_TRUE(Driver().Tap("0.5,0.5")) << Output();
    EXPECT_TRUE(Saw("sound tap", from)) << Output();
    EXPECT_EQ(0, waiter.JumpCount());
    // At the first hurdle the race waits, hint hand showing, until the child touches: that touch leaps it.
    ASSERT_TRUE(FramesUntil([&] { return !waiter.HasJumped(); })) << Output();
    Driver().Wait(1.5);
    EXPECT_EQ(0, waiter.Speed()) << "the race waits for the child";
    EXPECT_EQ(0, hedgehog.Speed());
    Shot("hurdle-wait");
    from = lines_.size();
    ASSERT_TRUE(Driver().Tap("0.5,0.5")) << Output();
    EXPECT_EQ(1, waiter.JumpCount());
    EXPECT_TRUE(Saw("sound boing", from)) << Output();
    EXPECT_TRUE(FramesUntil([&] { return hedgehog.JumpCount() == 1; }, 1)) << "the hedgehog leaps after the waiter";
    // The second hurdle is missed: a bump, a moment's stop, and then running on.
    from = lines_.size();
    ASSERT_TRUE(FramesUntil([&] { return Saw("sound bonk", from); })) << Output();
    EXPECT_EQ(0, waiter.Speed());
    ASSERT_TRUE(FramesUntil([&] { return waiter.Speed() > 0; }, 2)) << "stopped for a moment only";
    EXPECT_EQ(1, waiter.JumpCount());
    // Every hurdle after it is leapt as its window opens, the waiter back in his stride after the bump.
    bool pictured = false;
    while (waiter.IsMoving() && waiter.ObstaclesLeft() > 0) {
        const size_t left = waiter.ObstaclesLeft();
        ASSERT_TRUE(FramesUntil([&] { return !waiter.HasJumped(); })) << Output();
        ASSERT_TRUE(Driver().Tap("0.6,0.6")) << Output();
        EXPECT_EQ(left - 1, waiter.ObstaclesLeft());
        if (!pictured) {
            Driver().Wait(0.25);
            Shot("hurdle-play");
            pictured = true;
        }
    }
    EXPECT_EQ(7 - 1, waiter.JumpCount()) << "all but the one missed";
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_EQ(waiter.JumpCount(), hedgehog.JumpCount());
}

TEST_P(HurdleRacePlay, LeftMidRaceNothingStaysBehind) {
    ASSERT_TRUE(Driver().Open("HurdleRace")) << Output();
    ASSERT_TRUE(Driver().Until("object", kStep)) << Output();
    Driver().Wait(3);
    ASSERT_TRUE(Driver().Tap("0.5,0.5")) << Output();
    Driver().Wait(1);
    LeaveGame();
    auto& world = engine::World::Current();
    EXPECT_TRUE(world.FindComponents<RacingCharacterController>().empty());
    EXPECT_TRUE(world.FindComponents<RacingObstacle>().empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, HurdleRacePlay, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace hurdleracetest
}  // namespace playtest
