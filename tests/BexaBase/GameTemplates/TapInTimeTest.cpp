// Tap in time: the arrow swings on the game clock within the bar, a stop in the zone (its edge included) fills a
// star and a miss does not, a stopped arrow scores again on every tap until it is started, and a difficulty index
// outside the list keeps the game's own values.

#include <gmock/gmock.h>

#include <cmath>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/Core/StarProgressPanel.h"
#include "BexaBase/GameTemplates/TapInTime/Register.h"
#include "BexaBase/GameTemplates/TapInTime/TapInTimeMiniGame.h"
#include "BexaBase/GameTemplates/TapInTime/TapInTimePanel.h"
#include "engine/scene/Clock.h"

namespace kittest {
namespace tapintimetest {
namespace {

using namespace BexaBase::GameTemplates::TapInTime;

class TapInTime : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        RegisterMiniGameTypes();
        Register();
    }
    /// A bar eight units long: the zone a unit-wide box scaled to its size, the arrow a box a quarter unit wide.
    TapInTimeMiniGame& Build(bool continues = true, int difficulty = 0) {
        engine::Object& o = world_->CreateObject("Stall");
        o.SetActive(false);
        engine::Object& span = world_->CreateObject("Span", &o.GetTransform());
        span.GetTransform().SetLocalScale({8, 1, 1});
        engine::Object& green = world_->CreateObject("Green", &span.GetTransform());
        green.AddComponent<engine::physics2d::BoxCollider2D>().size = {1, 1};
        engine::Object& arrow = world_->CreateObject("Arrow", &span.GetTransform());
        arrow.GetTransform().SetLocalScale({0.125f, 1, 1});
        arrow.AddComponent<engine::physics2d::BoxCollider2D>().size = {0.25f, 1};
        auto& panel = o.AddComponent<TapInTimePanel>();
        panel.arrowTransform = engine::Handle<engine::Transform>(&arrow.GetTransform());
        panel.greenAreaTransform = engine::Handle<engine::Transform>(&green.GetTransform());
        auto& stars = o.AddComponent<StarProgressPanel>();
        auto& game = o.AddComponent<TapInTimeMiniGame>();
        game.starProgressPanel = engine::Handle<StarProgressPanel>(&stars);
        game.tapInTimePanel = engine::Handle<TapInTimePanel>(&panel);
        game.continuesGamePlay = continues;
        game.difficulties = {{{2, 3}, {0.2f, 0.3f}}};
        game.selectedDifficulty = difficulty;
        game.gamesLength = 3;
        o.SetActive(true);
        Frames(1);
        return game;
    }
    static engine::Transform& Arrow(TapInTimeMiniGame& g) { return *g.tapInTimePanel->arrowTransform; }
    /// The zone fixed at [from, to] of the bar, and the arrow stopped at x; no more redraws.
    static void Fix(TapInTimeMiniGame& g, float from, float to, float x) {
        g.randomSpeedPerLevel = g.randomGreenAreaSizePerLevel = g.randomGreenAreaPositionPerLevel = false;
        g.tapInTimePanel->SetGreenAreaSizeAndPosition(to - from, (from + to) / 2);
        g.tapInTimePanel->StopMoving();
        glm::vec3 p = Arrow(g).LocalPosition();
        p.x = x;
        Arrow(g).SetLocalPosition(p);
    }
};

TEST_F(TapInTime, TheArrowSwingsOnTheGameClockWithinTheBar) {
    auto& game = Build();
    game.InitGame();
    float widest = 0;
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        const float x = Arrow(game).LocalPosition().x;
        EXPECT_NEAR(std::sin(float(world_->Time().time) * game.currentSpeed * 0.5f) * 0.49f, x, 1e-4f);
        widest = std::max(widest, std::abs(x));
    }
    EXPECT_LE(widest, 0.49f);
    EXPECT_GT(widest, 0.3f);
    EXPECT_GE(game.currentSpeed, 2.f);
    EXPECT_LE(game.currentSpeed, 3.f);
    const float size = game.currentGreenAreaSize;
    EXPECT_GE(game.currentGreenAreaPosition, -size / 2);
    EXPECT_LE(game.currentGreenAreaPosition, -size / 2 + 0.5f);
}

TEST_F(TapInTime, AStopInTheZoneOrOnItsEdgeFillsAStarAndAMissDoesNot) {
    // The zone spans [-1, 1] of the world about the bar's middle; the arrow is a quarter unit wide, so at 9/64 of
    // the bar its edge lies on the zone's.
    const struct {
        float arrow;
        bool hit;
    } cases[] = {{0, true}, {0.125f, true}, {9.f / 64, true}, {10.f / 64, false}, {-0.3f, false}};
    for (const auto& c : cases) {
        auto& game = Build();
        Fix(game, -0.125f, 0.125f, c.arrow);
        EXPECT_EQ(c.hit, game.StopLevel()) << c.arrow;
        EXPECT_EQ(c.hit ? 1 : 0, game.starProgressPanel->CurrentProgress()) << c.arrow;
        world_->Destroy(game.GetObject());
        Frames(1);
    }
}

TEST_F(TapInTime, AStoppedArrowScoresAgainOnEveryTapUntilStarted) {
    auto& game = Build(false);
    Fix(game, -0.125f, 0.125f, 0);
    const glm::vec3 stopped = Arrow(game).LocalPosition();
    for (int tap = 1; tap <= 4; ++tap) {
        game.OnTap();
        Frames(5);
        EXPECT_EQ(stopped, Arrow(game).LocalPosition()) << "it stays stopped";
        EXPECT_EQ(std::min(tap, 3), game.starProgressPanel->CurrentProgress()) << "up to the full row";
    }
    EXPECT_FALSE(game.tapInTimePanel->IsMoving());
    game.StartLevel();
    EXPECT_TRUE(game.tapInTimePanel->IsMoving());
}

TEST_F(TapInTime, ADifficultyOutsideTheListIsLoggedAndTheGamesOwnValuesKept) {
    auto& game = Build(true, 4);
    EXPECT_THAT(log_, ::testing::HasSubstr("Selected difficulty is out of range"));
    game.currentSpeed = 1.5f;
    game.currentGreenAreaSize = 0.4f;
    game.currentGreenAreaPosition = 0.1f;
    game.InitGame();
    game.StopLevel();
    Frames(2);
    EXPECT_EQ(1.5f, game.currentSpeed);
    EXPECT_EQ(0.4f, game.tapInTimePanel->greenAreaTransform->LocalScale().x);
    EXPECT_EQ(0.1f, game.tapInTimePanel->greenAreaTransform->LocalPosition().x);
    EXPECT_TRUE(game.tapInTimePanel->IsMoving());
}

}  // namespace
}  // namespace tapintimetest
}  // namespace kittest
