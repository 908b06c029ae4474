// The racing template: with the defaults a racer needs 18 s to finish; the child's racer jumps an obstacle only on a
// touch inside its window (a touch held from before jumps once as it opens), a computer's only while it has jumped
// fewer times than the child's, and a racer that misses is stopped for the penalty and then runs and jumps again;
// an obstacle listed for no racer is ignored.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Racing/CharacterRacingManager.h"
#include "BexaBase/GameTemplates/Racing/RacingCharacterController.h"
#include "BexaBase/GameTemplates/Racing/Register.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"

namespace kittest {
namespace racingtest {
namespace {

using namespace BexaBase::GameTemplates::Racing;

class Racing : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        File("race/racer.anim.yaml", R"(parameters:
  - {name: Jump, type: trigger}
default: Idle
states:
  - {name: Idle, clip: race/still}
  - {name: Run, clip: race/still}
  - {name: Jump, clip: race/hop}
  - {name: Hit, clip: race/hop}
  - {name: Victory, clip: race/still}
transitions:
  - {from: Run, to: Jump, conditions: [{param: Jump}]}
  - {from: Jump, to: Run, exitTime: 1}
  - {from: Hit, to: Run, exitTime: 1}
)");
        File("race/still.clip.yaml",
             "length: 1\nloop: true\ncurves:\n  - {path: Art, property: localPosition.y, keys: [[0, 0], [1, 0]]}\n");
        File("race/hop.clip.yaml",
             "length: 0.3\ncurves:\n  - {path: Art, property: localPosition.y, keys: [[0, 0], [0.15, 1], [0.3, 0]]}\n");
        engine::animation::AddAssetKinds(Content());
    }
    /// The child's racer and a computer's on two lanes, with hurdles for both at `both`, one for nobody at x 10,
    /// run for `distance` at 10 a second.
    void Race(std::vector<float> both, float distance = 30, std::string racerFields = "") {
        std::string yaml = R"(name: Race
components:
  CharacterRacingManager: {_characters: [Player, Rival]}
children:
)";
        for (const char* name : {"Player", "Rival"})
            yaml += fmt::format(R"(  - name: {0}
    position: [0, {1}, 0]
    components:
      Animator: {{controller: race/racer}}
      RacingCharacterController: {{_characterAnim: {0}, IsPlayer: {2}, _characterSpeed: 10, _distanceToTravel: {3}, _jumpDuration: 0.3, _obstacleCollisionPenaltyTime: 1{4}}}
    children: [{{name: Art}}]
)",
                                name, name == std::string("Player") ? 0 : 3, name == std::string("Player"), distance,
                                racerFields);
        yaml += "  - {name: Nobody's, position: [10, 0, 0], components: {RacingObstacle: {}}}\n";
        for (size_t i = 0; i < both.size(); ++i)
            yaml += fmt::format(
                "  - {{name: Hurdle {}, position: [{}, 0, 0], components: {{RacingObstacle: {{CharacterList: [Player, "
                "Rival], JumpRange: -2, HitRange: -0.5, EndRange: 2}}}}}}\n",
                i, both[i]);
        File("race/race.yaml", yaml);
        race_ = &world_->Instantiate(Content().Template("race/race"));
        manager_ = race_->GetComponent<CharacterRacingManager>();
        manager_->OnGameComplete.AddListener([this] { ++completions_; });
        player_ = race_->Find("Player")->GetComponent<RacingCharacterController>();
        rival_ = race_->Find("Rival")->GetComponent<RacingCharacterController>();
        player_->OnCollisionEvent.AddListener([this] { ++playerHits_; });
        rival_->OnCollisionEvent.AddListener([this] { ++rivalHits_; });
        Frames(1);
        manager_->StartRace();
    }
    static float X(const RacingCharacterController& r) { return r.GetTransform().Position().x; }
    /// Frames until the racer has passed x.
    void RunTo(const RacingCharacterController& r, float x) {
        for (int i = 0; i < 6000 && X(r) <= x; ++i) Frames(1);
    }
    static std::string State(const RacingCharacterController& r) { return r._characterAnim->GetCurrentState(0).name; }

    engine::Object* race_ = nullptr;
    CharacterRacingManager* manager_ = nullptr;
    RacingCharacterController *player_ = nullptr, *rival_ = nullptr;
    int completions_ = 0, playerHits_ = 0, rivalHits_ = 0;
};

TEST_F(Racing, WithTheDefaultsARacerFinishesInEighteenSeconds) {
    engine::Object& o = world_->CreateObject("Runner");
    auto& runner = o.AddComponent<RacingCharacterController>();
    runner.IsPlayer = true;
    engine::Object& race = world_->CreateObject("Race");
    race.SetActive(false);
    auto& manager = race.AddComponent<CharacterRacingManager>();
    manager._characters = {engine::Handle<RacingCharacterController>(&runner)};
    manager.OnGameComplete.AddListener([this] { ++completions_; });
    race.SetActive(true);
    Frames(1);
    manager.StartRace();
    Seconds(17.9);
    EXPECT_TRUE(runner.IsMoving());
    Seconds(0.2);
    EXPECT_FALSE(runner.IsMoving());
    EXPECT_EQ(1, completions_);
    EXPECT_NEAR(180, X(runner), 0.5);
}

TEST_F(Racing, ATouchHeldFromBeforeTheWindowJumpsOnceAsItOpensAndAMissStopsTheRacerForThePenalty) {
    Race({8, 16, 24});
    EXPECT_EQ(3u, player_->ObstaclesLeft()) << "the hurdle listed for nobody is not the child's";
    RunTo(*player_, 2);
    engine::Input::Instance().Press(0, {600, 300});
    RunTo(*player_, 5.9f);
    EXPECT_EQ(0, player_->JumpCount()) << "the window opens 2 before the hurdle";
    RunTo(*player_, 6.2f);
    EXPECT_EQ(1, player_->JumpCount());
    Seconds(0.5);
    EXPECT_EQ(0, playerHits_);
    EXPECT_GT(X(*player_), 11.f) << "carried over the hurdle to land 2 past it, running on";
    EXPECT_EQ(1, rival_->JumpCount()) << "the rival jumps once the child has";
    engine::Input::Instance().Release(0, {600, 300});
    // No touch at the second hurdle: stopped there for a second, then running and jumping again.
    RunTo(*player_, 15.4f);
    Frames(2);  // past the hit range, half a unit before the hurdle
    EXPECT_EQ(1, playerHits_);
    EXPECT_EQ(0, player_->Speed());
    EXPECT_EQ("Hit", State(*player_));
    EXPECT_EQ(1, rivalHits_) << "level with the child, the rival cannot jump either";
    Seconds(1.1);
    EXPECT_EQ(10, player_->Speed());
    EXPECT_EQ("Run", State(*player_)) << "back from the hit to running";
    RunTo(*player_, 22.1f);
    engine::Input::Instance().Press(0, {600, 300});
    Frames(2);
    engine::Input::Instance().Release(0, {600, 300});
    Frames(1);
    EXPECT_EQ(2, player_->JumpCount());
    RunTo(*player_, 30.1f);
    Frames(1);
    EXPECT_EQ(1, playerHits_);
    EXPECT_EQ(2, rival_->JumpCount());
    EXPECT_EQ(1, rivalHits_);
    EXPECT_EQ(1, completions_);
    EXPECT_EQ("Victory", State(*player_));
}

TEST_F(Racing, ATouchBeforeTheWindowOpensDoesNothing) {
    Race({8});
    RunTo(*player_, 3);
    engine::Input::Instance().Press(0, {600, 300});
    Frames(2);
    engine::Input::Instance().Release(0, {600, 300});
    RunTo(*player_, 8);
    Frames(1);
    EXPECT_EQ(0, player_->JumpCount());
    EXPECT_EQ(1, playerHits_);
    EXPECT_EQ(1, rivalHits_);
}

}  // namespace
}  // namespace racingtest
}  // namespace kittest
