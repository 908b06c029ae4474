// A screen left alone comes to rest between short nudges, and a touch brings all of it back.

#include "ui/UiFixture.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/RestWhenIdle.h"
#include "engine/tween/TweenAnimation.h"

namespace enginetest {
namespace restwhenidletest {
namespace {

class RestWhenIdleTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Object& root = world_->CreateObject("Home");
        rest_ = &root.AddComponent<engine::RestWhenIdle>();
        rest_->after = 1;
        rest_->rest = 2;
        rest_->nudge = 0.5f;
        engine::Object& bob = world_->CreateObject("Bob", &root.GetTransform());
        auto& tween = bob.AddComponent<engine::TweenAnimation>();
        tween.kind = engine::TweenAnimation::Kind::LocalMove;
        tween.to = {0, 10, 0};
        tween.loops = -1;
        tween.loopType = tween::LoopType::Yoyo;
        bob_ = &bob.GetTransform();
        engine::Object& sparks = world_->CreateObject("Sparks", &root.GetTransform());
        sparks_ = &sparks.AddComponent<engine::ParticleSystem>();
        sparks_->lifetime = {0.2f, 0.2f};
        // One that was stopped for its own reasons stays stopped.
        engine::Object& quiet = world_->CreateObject("Quiet", &root.GetTransform());
        quiet_ = &quiet.AddComponent<engine::ParticleSystem>();
        quiet_->Stop();
        Frames(1);
    }
    /// Whether the bob moves over the next few frames.
    bool Moving() {
        const glm::vec3 before = bob_->LocalPosition();
        Frames(3);
        return bob_->LocalPosition() != before;
    }

    engine::RestWhenIdle* rest_ = nullptr;
    engine::Transform* bob_ = nullptr;
    engine::ParticleSystem* sparks_ = nullptr;
    engine::ParticleSystem* quiet_ = nullptr;
};

TEST_F(RestWhenIdleTest, RestsBetweenNudgesAndATouchWakesEverything) {
    EXPECT_TRUE(Moving());
    EXPECT_TRUE(sparks_->Emitting());
    Frames(60);  // past a second untouched
    EXPECT_TRUE(rest_->Resting());
    EXPECT_FALSE(Moving());
    EXPECT_FALSE(sparks_->Emitting());
    const int held = sparks_->Count();  // the last sparks hold still where they are
    EXPECT_GT(held, 0);
    Frames(30);
    EXPECT_EQ(held, sparks_->Count());
    Frames(90);  // two seconds of rest, then a nudge: the motion wakes, the emitters do not
    EXPECT_FALSE(rest_->Resting());
    EXPECT_TRUE(Moving());
    EXPECT_FALSE(sparks_->Emitting());
    Frames(30);  // and rests again
    EXPECT_TRUE(rest_->Resting());
    EXPECT_EQ(0, sparks_->Count());  // what was held lived out its life in the nudge
    EXPECT_FALSE(Moving());

    Tap({100, 100});
    EXPECT_FALSE(rest_->Resting());
    EXPECT_TRUE(Moving());
    EXPECT_TRUE(sparks_->Emitting());
    EXPECT_FALSE(quiet_->Emitting());
    Frames(30);  // a touch starts the wait again
    EXPECT_FALSE(rest_->Resting());
}

}  // namespace
}  // namespace restwhenidletest
}  // namespace enginetest
