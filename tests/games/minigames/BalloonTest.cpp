// The balloon game: where a press blows a balloon up and where it does not, which balloon a press pops, the limit's
// random pop, and a balloon's growth, rise and pop by itself, each once.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/PathTapping/Register.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "games/Families.h"
#include "games/minigames/BlownBalloonManager.h"

namespace kittest {
namespace balloontest {
namespace {

using engine::physics2d::BoxCollider2D;
using MiniGames::BlownBalloonManager;

class Balloons : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        BexaBase::GameTemplates::PathTapping::Register();  // the family builds on the tapping template
        games::minigames::Register();
    }
    /// A manager whose play area is a 10 x 6 box around the origin (none with `withArea` false), blowing up balloons
    /// with a round body of radius 1 (0.6 once grown), and a marker effect at each pop.
    BlownBalloonManager& MakeManager(bool withArea = true) {
        engine::Object& balloon = world_->CreateObject("Balloon");
        balloon.GetTransform().SetPosition({100, 100, 0});  // the template, far out of play
        balloon.AddComponent<engine::physics2d::Rigidbody2D>().gravityScale = 0;
        balloon.AddComponent<engine::physics2d::CircleCollider2D>().radius = 1;
        engine::Object& puff = world_->CreateObject("Puff");
        puff.GetTransform().SetPosition({100, -100, 0});
        engine::Object& area = world_->CreateObject("Area");
        auto& box = area.AddComponent<BoxCollider2D>();
        box.size = {10, 6};
        box.isTrigger = true;
        engine::Object& o = world_->CreateObject("Manager");
        auto& manager = o.AddComponent<BlownBalloonManager>();
        manager.balloonTemplates = {engine::Handle<engine::Object>(balloon)};
        manager.balloonPopEffect = engine::Handle<engine::Object>(puff);
        if (withArea) manager.boxCollider = engine::Handle<BoxCollider2D>(box);
        manager.onBalloonTapped.AddListener([this] { ++tapped_; });
        Frames(1);
        return manager;
    }
    /// A tap at a world point.
    void Tap(glm::vec3 at) {
        Press(at);
        Release();
    }
    int Puffs(BlownBalloonManager& m) const {
        int n = 0;
        for (int i = 0; i < m.GetTransform().ChildCount(); ++i)
            n += m.GetTransform().Child(i).GetObject().Name() == "Puff(Clone)";
        return n;
    }
    int tapped_ = 0;
};

TEST_F(Balloons, APressBlowsABalloonUpOnlyInThePlayArea) {
    struct Case {
        const char* what;
        bool withArea;
        glm::vec3 at;
        size_t balloons;
    } cases[] = {
        {"inside the box", true, {4, -2, 0}, 1},
        {"left of the box", true, {-5.5f, 0, 0}, 0},
        {"above the box", true, {0, 3.5f, 0}, 0},
        {"with no play area", false, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& manager = MakeManager(c.withArea);
        Tap(c.at);
        EXPECT_EQ(c.balloons, manager.Balloons().size());
        world_->Destroy(manager.GetObject());
        Frames(1);
    }
}

TEST_F(Balloons, NoBalloonIsBlownUpNearerThanTheLeastDistanceToAnother) {
    auto& manager = MakeManager();
    manager.balloonRiseSpeed = 0;
    manager.minSpawnDistance = 1;
    manager.Create({0, 0, 0});
    manager.Create({0, 1, 0});  // exactly the least distance away
    EXPECT_EQ(2u, manager.Balloons().size());
    manager.Create({0.5f, 0.5f, 0});
    manager.Create({0, -0.99f, 0});
    EXPECT_EQ(2u, manager.Balloons().size());
}

TEST_F(Balloons, APressOnOverlappingBalloonsPopsTheOlderOnceAndBlowsNoneUp) {
    auto& manager = MakeManager();
    manager.balloonRiseSpeed = 0;
    manager.minSpawnDistance = 0.5f;
    manager.maxLifetime = 2.5f;
    Tap({0, 0, 0});
    Tap({1, 0, 0});  // the first is still small: this one is blown up beside it
    Seconds(1.2);    // both grown, their bodies overlapping around x 0.5
    ASSERT_EQ(2u, manager.Balloons().size());
    engine::Handle<engine::Object> older = manager.Balloons()[0], younger = manager.Balloons()[1];
    Tap({0.5f, 0, 0});
    Frames(1);
    EXPECT_FALSE(older);
    EXPECT_TRUE(younger);
    EXPECT_EQ(1u, manager.Balloons().size());
    EXPECT_EQ(1, tapped_);
    EXPECT_EQ(1, Puffs(manager));
    Seconds(1.6);  // the popped one's own time comes and goes: no second pop
    EXPECT_EQ(2, Puffs(manager)) << "only the younger one's pop, by itself";
    EXPECT_EQ(1, tapped_);
    EXPECT_TRUE(manager.Balloons().empty());
}

TEST_F(Balloons, ABalloonGrowsToItsSizeRisesSteadilyAndPopsByItself) {
    auto& manager = MakeManager();
    manager.maxLifetime = 3;
    Tap({0, -2, 0});
    ASSERT_EQ(1u, manager.Balloons().size());
    engine::Handle<engine::Object> balloon = manager.Balloons()[0];
    EXPECT_LT(balloon->GetTransform().LocalScale().x, 0.1f);
    Seconds(0.5);
    EXPECT_NEAR(0.3f, balloon->GetTransform().LocalScale().x, 0.03f);
    Seconds(0.6);
    EXPECT_EQ(BlownBalloonManager::kFullScale, balloon->GetTransform().LocalScale());
    const float y = balloon->GetTransform().Position().y;
    Seconds(1);
    EXPECT_NEAR(y + manager.balloonRiseSpeed, balloon->GetTransform().Position().y, 0.1f);
    EXPECT_NEAR(0, balloon->GetTransform().Position().x, 1e-4f);
    Seconds(1);
    EXPECT_FALSE(balloon);
    EXPECT_EQ(1, Puffs(manager));
    EXPECT_EQ(0, tapped_) << "a balloon that pops by itself is not a tap's";
}

TEST_F(Balloons, AtTheLimitAPressBlowsNoneUpAndOnePopsAMomentLater) {
    auto& manager = MakeManager();
    manager.maxBalloons = 3;
    manager.balloonRiseSpeed = 0;
    manager.maxLifetime = 60;
    for (float x : {-4.f, -2.f, 0.f}) Tap({x, 0, 0});
    Tap({3, 0, 0});
    EXPECT_EQ(3u, manager.Balloons().size());
    Seconds(0.45);
    EXPECT_EQ(3u, manager.Balloons().size());
    Seconds(1.1);
    EXPECT_EQ(2u, manager.Balloons().size());
    EXPECT_EQ(1, Puffs(manager));
    Tap({3, 0, 0});
    EXPECT_EQ(3u, manager.Balloons().size()) << "the place it freed is taken";
}

}  // namespace
}  // namespace balloontest
}  // namespace kittest
