// The bakery's mixing step: the finger moving on the whisk scrubs every animation on together, a resting finger
// coasts a quarter of a second and stands, and past 85 % the rest plays by itself and completes once.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "games/Families.h"
#include "games/bakery/MixingStyleGameSetup.h"

namespace mixingtest {
namespace mixingtest {
namespace {

using Bakery::MixingStyleGameSetup;

constexpr glm::vec3 kWhiskAt{2, 0, 0};

class Mixing : public kittest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        games::recipe::Register();
        games::bakery::Register();
        // Four seconds of whisking, then the bowl goes.
        File("m/whisk.clip.yaml",
             "length: 4\ncurves:\n  - {path: '', property: localPosition.x, keys: [[0, 0], [4, 4]]}\n");
        File("m/bowl.anim.yaml",
             "default: Wait\nstates:\n  - {name: Wait}\n  - {name: Whisk, clip: m/whisk}\n  - {name: Out}\n"
             "transitions:\n  - {from: Whisk, to: Out, exitTime: 1}\n");
        // Two animators the whisk drives together, and the whisk.
        File("m/Bowl.scene.yaml", R"(
name: Bowl
components:
  Bakery.MixingStyleGameSetup:
    _toolTransform: Whisk
    _mixingAnimations: [{Animator: Dough, State: Whisk}, {Animator: Batter, State: Whisk}]
    _mixingDuration: 4
children:
  - {name: Dough, components: {Animator: {controller: m/bowl}}}
  - {name: Batter, components: {Animator: {controller: m/bowl}}}
  - {name: Whisk, position: [2, 0, 0], components: {BoxCollider2D: {size: [1, 1]}}}
)");
        engine::animation::AddAssetKinds(Content());
        std::string error;
        ASSERT_TRUE(world_->LoadSceneNow("Bowl", engine::LoadMode::Additive, &error)) << error;
        for (const char* name : {"Bowl/Dough", "Bowl/Batter"})
            animators_.push_back(world_->Find(name)->GetComponent<engine::Animator>());
        auto& step = *world_->Find("Bowl")->GetComponent<MixingStyleGameSetup>();
        step.OnCompleteEvent.AddListener([this] { ++completed_; });
        step.Initialize();
        step_ = &step;
        Frames(1);
    }
    /// Whisks round the bowl for `seconds`, the finger moving every frame.
    void Whisk(double seconds) {
        for (int f = 0; f < int(seconds * 60 + 0.5); ++f) {
            finger_ += glm::vec2(f % 40 < 20 ? 3 : -3, 0);
            engine::Input::Instance().Move(0, finger_);
            Frames(1);
        }
    }
    float Posed(size_t i) const { return animators_[i]->GetTransform().Position().x; }

    std::vector<engine::Animator*> animators_;
    MixingStyleGameSetup* step_ = nullptr;
    int completed_ = 0;
};

TEST_F(Mixing, TheFingerScrubsEveryAnimationAndARestingFingerCoastsAQuarterSecond) {
    Press({9, 0, 0});  // not on the whisk: nothing begins
    Whisk(0.5);
    Release();
    EXPECT_FALSE(step_->AnimationPlayed());
    Press(kWhiskAt);
    Whisk(1);
    EXPECT_NEAR(0.25, step_->NormalizedTime(), 0.01);
    EXPECT_EQ("Whisk", animators_[1]->GetCurrentState().name);
    EXPECT_NEAR(1, Posed(0), 0.05) << "posed where the scrub is";
    EXPECT_NEAR(Posed(0), Posed(1), 1e-5);
    // The finger rests on the whisk: a quarter of a second more, then it stands.
    Seconds(1);
    EXPECT_NEAR(0.25 + 0.25 / 4, step_->NormalizedTime(), 0.01);
    Release();
    Seconds(1);
    EXPECT_NEAR(0.3125, step_->NormalizedTime(), 0.01) << "with no finger there is no advance";
    EXPECT_EQ(0, completed_);
}

TEST_F(Mixing, PastEightyFivePercentTheRestPlaysByItselfAndCompletesOnce) {
    Press(kWhiskAt);
    Whisk(3.45);
    Release();
    EXPECT_GE(step_->NormalizedTime(), 0.85f);
    EXPECT_EQ(0, completed_);
    Seconds(0.45);
    EXPECT_EQ(0, completed_) << "0.6 s more to the end";
    Seconds(0.3);
    EXPECT_EQ(1, completed_);
    EXPECT_EQ(1, animators_[0]->speed);
    Seconds(1);
    EXPECT_EQ(1, completed_);
    for (auto* a : animators_) EXPECT_EQ("Out", a->GetCurrentState().name) << "each played out and moved on";
}

}  // namespace
}  // namespace mixingtest
}  // namespace mixingtest
