// The delivery runner by touch: from the menus into town, the hint dismissed by the first touch (which also changes
// lane), lane changes to meet every kind of thing on the road, all the boxes delivered, the finish crossed, and a
// second run to its end; the world holds no more objects after the second run than after the first.

#include <functional>
#include <map>

#include "PlayFixture.h"
#include "engine/scene/World.h"
#include "games/runner/DestinationPlace.h"
#include "games/runner/Obstacles.h"
#include "games/runner/Player.h"
#include "games/runner/TileSpawner.h"
#include "games/runner/UIManager.h"

namespace playtest {
namespace pizzarunnertest {
namespace {

using PizzaRunner::ObstacleProperty;

class PizzaRunnerPlay : public Playthrough {
protected:
    void SetUp() override { Start({1280, 720}, {}, false); }

    /// Into town through the menus, by touch: home, the delivery category card, the game.
    bool Enter() { return Driver().Open("PizzaRunner"); }

    int Count(const std::string& text) const {
        int n = 0;
        for (auto& l : lines_) n += l.find(text) != std::string::npos;
        return n;
    }
    int Objects() {
        int n = 0;
        std::function<void(const engine::Object&)> walk = [&](const engine::Object& o) {
            ++n;
            for (const engine::Object* child : o.GetTransform().ChildObjects()) walk(*child);
        };
        for (engine::Scene* scene : Driver().World().Scenes())
            for (auto& root : scene->Roots()) walk(*root);
        return n;
    }
    PizzaRunner::Player& Player() { return *PizzaRunner::Player::Instance; }

    /// The road may still lay one more tile than it has needed so far (a tile is five objects).
    static constexpr int kTilesGrowth = 5;

    /// Steers by touch towards the nearest thing ahead of a kind not met yet, until the run ends.
    void DriveRun(std::map<ObstacleProperty, bool>& met) {
        const int victories = Count("sound victory");
        for (int step = 0; step < 60 * 240 && Count("sound victory") == victories; ++step) {
            Driver().Frames(6);
            if (step % 10 == 0) NoteMet(met);
            if (!PizzaRunner::Player::Instance || !Player().ShouldMove) continue;
            const glm::vec3 at = Player().GetTransform().Position();
            PizzaRunner::Obstacles* wanted = nullptr;
            for (auto* o : Driver().World().FindComponents<PizzaRunner::Obstacles>()) {
                const float ahead = o->GetTransform().Position().z - at.z;
                if (ahead < 25 || ahead > 160 || met[o->obstacletype]) continue;
                if (!wanted || ahead < wanted->GetTransform().Position().z - at.z) wanted = o;
            }
            if (!wanted) continue;
            const float x = wanted->GetTransform().Position().x;
            if (x < at.x - 1) {
                ASSERT_TRUE(Driver().Tap("0.2,0.6"));
            } else if (x > at.x + 1) {
                ASSERT_TRUE(Driver().Tap("0.8,0.6"));
            }
        }
        ASSERT_GT(Count("sound victory"), victories) << "the run did not end";
    }
    void NoteMet(std::map<ObstacleProperty, bool>& met) {
        met[ObstacleProperty::Movable] = Count("sound box_hit") > 0;
        met[ObstacleProperty::Rigid] = Count("sound bonk") > 0;
        met[ObstacleProperty::PowerUp] = Count("sound boost") > 0 && Count("sound boing") > 0;
        met[ObstacleProperty::PowerDown] = Count("sound skid") > 0;
        met[ObstacleProperty::Collectables] = Count("sound collect") > 0;
    }
};

TEST_F(PizzaRunnerPlay, TwoRunsByTouchMeetEverythingDeliverEveryBoxAndCreateNothingNew) {
    ASSERT_TRUE(Enter()) << Output();
    ASSERT_TRUE(PizzaRunner::Player::Instance);
    // The boxes hop onto the scooter, it sets off, and waits for the child under the hint, in the right-hand lane.
    for (int i = 0; i < 60 * 15 && !Driver().World().Find("Touch Input"); ++i) Driver().Frames(1);
    ASSERT_TRUE(Driver().World().Find("PizzaRunner/UI/Hint")) << Output();
    EXPECT_FALSE(Player().ShouldMove);
    EXPECT_EQ(Player()._currentLane, 1);
    EXPECT_TRUE(Driver().Tap("0.25,0.6"));
    Driver().Frames(2);
    EXPECT_EQ(Driver().World().Find("PizzaRunner/UI/Hint"), nullptr);
    EXPECT_TRUE(Player().ShouldMove);
    EXPECT_EQ(Player()._currentLane, 0);  // lifting the same finger changed lane
    EXPECT_TRUE(Saw("sound whoosh"));

    // The kinds met are read from what was heard.
    std::map<ObstacleProperty, bool> met;
    const int before = Count("sound delivered");
    DriveRun(met);
    auto& score = *PizzaRunner::UIManager::Instance;
    EXPECT_EQ(Count("sound delivered") - before, int(Player().PizzaBoxes.size())) << Output();
    EXPECT_EQ(score.Score, int(Player().PizzaBoxes.size()));
    EXPECT_NEAR(score.fillAmount, 1, 0.05);

    // Behind the transition everything goes back to the start, and the next run sets off by itself: the hint does
    // not come back.
    const auto setOff = [&] {
        return PizzaRunner::Player::Instance && Player().ShouldMove && score.Score == 0 &&
               Player().GetTransform().Position().z < 400;
    };
    for (int i = 0; i < 60 * 15 && !setOff(); ++i) Driver().Frames(1);
    ASSERT_TRUE(Player().ShouldMove) << "the next run did not set off by itself\n" << Output();
    EXPECT_LT(Player().GetTransform().Position().z, 400);
    EXPECT_EQ(score.Score, 0);
    const int afterFirst = Objects();
    DriveRun(met);
    NoteMet(met);
    EXPECT_EQ(Count("sound delivered") - before, 2 * int(Player().PizzaBoxes.size()));
    for (auto [kind, seen] : met) EXPECT_TRUE(seen) << "never met kind " << int(kind);
    EXPECT_EQ(Objects(), afterFirst);
    EXPECT_EQ(Driver().Faults(), 0);
}

TEST_F(PizzaRunnerPlay, TenMinutesOfTappingCreateNothingBeyondThePoolsAndKeepTheRoadWhole) {
    ASSERT_TRUE(Enter()) << Output();
    Driver().Wait(8);
    ASSERT_TRUE(Driver().Tap("0.5,0.6"));  // the hint
    Driver().Wait(120);                    // past the first restart: every pool and effect has been used
    const int settled = Objects();
    for (int second = 0; second < 480; ++second) {
        ASSERT_TRUE(Driver().Tap(second % 3 == 0 ? "0.2,0.6" : "0.8,0.6"));
        Driver().Wait(0.9);
        if (!PizzaRunner::Player::Instance || !Player().ShouldMove) continue;
        // Road under and ahead of the scooter, wherever it is.
        const float z = Player().GetTransform().Position().z;
        int under = 0;
        for (auto* tile : Driver().World().FindComponents<PizzaRunner::Tile>()) {
            const float from = tile->GetTransform().Position().z;
            if (from <= z && z < from + 100) ++under;
        }
        if (z > 0) {
            ASSERT_EQ(under, 1) << "at " << z;
        }
    }
    EXPECT_LE(Objects(), settled + kTilesGrowth);
    EXPECT_GE(Count("sound victory"), 4);
}

}  // namespace
}  // namespace pizzarunnertest
}  // namespace playtest
