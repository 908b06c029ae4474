// Explosion pushes: away from the centre, fading with distance, nothing beyond the radius, none on frozen axes.

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace enginetest {
namespace explosiontest {
namespace {

using engine::physics3d::Rigidbody;

class ExplosionTest : public EngineFixture {
protected:
    Rigidbody& Body(glm::vec3 at) {
        engine::Object& o = world_->CreateObject("Crate");
        o.GetTransform().SetPosition(at);
        o.AddComponent<engine::physics3d::BoxCollider>();
        auto& body = o.AddComponent<Rigidbody>();
        // With gravity off, the speeds the tests read come from their pushes alone, and a body
        // that gets none stays at rest.
        body.useGravity = false;
        return body;
    }
};

TEST_F(ExplosionTest, PushesAwayFadingWithDistanceAndNotBeyondTheRadius) {
    Rigidbody& near = Body({1, 0, 0});
    Rigidbody& far = Body({3, 0, 0});
    Rigidbody& outside = Body({0, 0, 6});
    // No step runs before the speeds are read, so the push must act at once. With a radius of 5,
    // the bodies at distances 1 and 3 are reached and the one at 6 is not.
    for (Rigidbody* b : {&near, &far, &outside}) b->AddExplosionForce(10, {0, 0, 0}, 5, 0, true);
    EXPECT_GT(near.Velocity().x, far.Velocity().x);
    EXPECT_GT(far.Velocity().x, 0);
    EXPECT_NEAR(near.Velocity().y, 0, 1e-4);
    EXPECT_EQ(outside.Velocity(), glm::vec3(0));

    // The upwards modifier lowers the centre: the same push also lifts.
    Rigidbody& lifted = Body({-1, 0, 0});
    // Lowered by 2, the centre lies at (0, -2, 0), so the body at (-1, 0, 0) is pushed along (-1,
    // 2, 0): to the left and up.
    lifted.AddExplosionForce(10, {0, 0, 0}, 5, 2, true);
    EXPECT_LT(lifted.Velocity().x, 0);
    EXPECT_GT(lifted.Velocity().y, 0);
}

TEST_F(ExplosionTest, AFrozenBodyKeepsItsPlaceWhenSomethingRunsIntoIt) {
    Rigidbody& wall = Body({0, 0, 0});
    wall.freezePosition = true;
    wall.freezeRotation = true;
    // No heavier than a light crate, so it is the freezing that holds the wall and not its weight.
    wall.mass = 1;
    Rigidbody& ball = Body({0, 0, -3});
    ball.SetVelocity({0, 0, 20});
    for (int i = 0; i < 30; ++i) engine::physics3d::Physics3D::Simulate(0.02f);
    EXPECT_EQ(wall.GetTransform().Position(), glm::vec3(0));
    EXPECT_EQ(wall.GetTransform().Euler(), glm::vec3(0));
    // In these 0.6 s a ball that met nothing would have covered 12 units and be at z 9.
    EXPECT_LT(ball.GetTransform().Position().z, 0);  // it did meet the wall
}

TEST_F(ExplosionTest, ASpinImpulseTurnsABodyAtOnceAndASleepingOneStaysPutUntilPushed) {
    Rigidbody& top = Body({0, 0, 0});
    top.angularDrag = 0;
    top.AddTorqueImpulse({0, 1, 0});
    EXPECT_GT(top.AngularVelocity().y, 1) << "spinning before any step";
    Frames(30);
    EXPECT_GT(std::abs(top.GetTransform().Euler().y), 5.f);
    top.SetAngularVelocity({0, 0, 90});
    EXPECT_NEAR(90, top.AngularVelocity().z, 1e-3f);

    Rigidbody& crate = Body({4, 0, 0});
    crate.useGravity = true;
    // Nothing supports the crate in mid-air, so staying put can only come from being asleep.
    crate.Sleep();
    EXPECT_TRUE(crate.IsSleeping());
    Frames(30);
    EXPECT_EQ(glm::vec3(4, 0, 0), crate.GetTransform().Position()) << "asleep, gravity does not take it";
    crate.AddImpulse({0, 1, 0});
    EXPECT_FALSE(crate.IsSleeping()) << "a push wakes it";
    Frames(10);
    EXPECT_NE(0.f, crate.GetTransform().Position().y);
}

}  // namespace
}  // namespace explosiontest
}  // namespace enginetest
