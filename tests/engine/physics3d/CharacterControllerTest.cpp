#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../EngineFixture.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace enginetest {
namespace charactercontrollertest {
namespace {

using engine::physics3d::BoxCollider;
using engine::physics3d::CharacterController;

// A 20 by 20 floor with its top at y 0, and a walker of radius 0.5 standing on it at the middle.
class CharacterControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        engine::Object& o = world_->CreateObject("Walker");
        o.AddComponent<BoxCollider>().size = {1, 2, 1};  // its own collider, never in its way
        o.GetComponent<BoxCollider>()->center = {0, 1, 0};
        o.AddComponent<engine::physics3d::Rigidbody>().isKinematic = true;
        walker_ = &o.AddComponent<CharacterController>();
    }
    engine::Object& Box(const std::string& name, glm::vec3 at, glm::vec3 size, bool trigger = false) {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return o;
    }
    glm::vec3 At() const { return walker_->GetTransform().Position(); }
    void Walk(glm::vec3 step, int times) {
        for (int i = 0; i < times; ++i) walker_->Move(step);
    }
    CharacterController* walker_ = nullptr;
};

TEST_F(CharacterControllerTest, WalksFreelyThroughTriggersAndStopsAtAWallSlidingAlongIt) {
    Box("Gate", {0, 1, 2}, {4, 2, 0.5f}, true);
    Walk({0, 0, 0.1f}, 30);
    EXPECT_NEAR(At().z, 3, 1e-3f);
    EXPECT_NEAR(At().y, 0, 1e-3f);
    EXPECT_TRUE(walker_->IsGrounded());

    // A wall across x = 5: walking into it at a slant stops x short of it and slides on along z.
    Box("Wall", {5.5f, 1, 0}, {1, 2, 20});
    Walk({0.1f, 0, 0.1f}, 60);
    EXPECT_NEAR(At().x, 4.5f, 0.05f);
    EXPECT_LE(At().x, 4.5f);
    EXPECT_GT(At().z, 8);
}

TEST_F(CharacterControllerTest, StaysOnTheGroundUpAStepAndAlongTheEdgeOfTheFloor) {
    Box("Step", {0, 0.15f, 4}, {4, 0.3f, 2});
    Walk({0, 0, 0.1f}, 40);
    EXPECT_NEAR(At().y, 0.3f, 1e-3f);  // up onto the step and along it
    Walk({0, 0, 0.1f}, 20);
    EXPECT_NEAR(At().y, 0, 1e-3f);  // and down off it

    // Past the floor's far edge it goes no further, but a slanting push still carries it sideways along the edge.
    Walk({0, 0, 0.1f}, 100);
    EXPECT_LT(At().z, 10.01f);
    EXPECT_GT(At().z, 9.5f);
    const float x = At().x;
    Walk({0.1f, 0, 0.05f}, 20);
    EXPECT_NEAR(At().x, x + 2, 1e-3f);
    EXPECT_TRUE(walker_->IsGrounded());
    // A higher ledge than its step offset stops it like a wall.
    Box("Ledge", {0, 0.5f, -6}, {20, 1, 2});
    Walk({0, 0, -0.1f}, 200);
    EXPECT_NEAR(At().z, -4.5f, 0.05f);
    EXPECT_NEAR(At().y, 0, 1e-3f);
}

TEST_F(CharacterControllerTest, ABoundedWalkerStaysWhollyInsideItsAreaWhateverItIsTold) {
    walker_->bounded = true;
    walker_->areaMin = {-3, -2};
    walker_->areaMax = {3, 2};
    struct Case {
        glm::vec3 step;
        glm::vec2 end;
    };
    for (const Case& c :
         {Case{{1, 0, 0}, {2.5f, 0}}, Case{{-1, 0, -1}, {-2.5f, -1.5f}}, Case{{0.05f, 0, 5}, {0.5f, 1.5f}}}) {
        walker_->GetTransform().SetPosition({0, 0, 0});
        Walk(c.step, 10);
        EXPECT_NEAR(At().x, c.end.x, 1e-3f);
        EXPECT_NEAR(At().z, c.end.y, 1e-3f);
    }
    // A step that is not a number goes nowhere.
    const glm::vec3 before = At();
    EXPECT_EQ(walker_->Move({std::nanf(""), 0, 1}), glm::vec3(0));
    EXPECT_EQ(At(), before);
}

// A jump as a game makes one: an impulse upwards, then gravity each frame, with the walk on along z.
TEST_F(CharacterControllerTest, AStepUpwardsLiftsItOffTheGroundAndItLandsAgainWhereverItComesDown) {
    constexpr float kGravity = -9.81f, kStep = 1 / 60.f;
    float speed = 0;
    auto frame = [&](float forward) {
        if (walker_->IsGrounded() && speed < 0) speed = 0;
        speed += kGravity * kStep;
        walker_->Move({0, 0, forward});
        walker_->Move({0, speed * kStep, 0});
    };
    for (int i = 0; i < 5; ++i) frame(0);
    ASSERT_TRUE(walker_->IsGrounded());

    // On the floor, a jump rises to about v^2 / 2g and comes down at the same height further on.
    speed = 6;
    float top = 0;
    int airborne = 0;
    for (int i = 0; i < 200 && (airborne == 0 || !walker_->IsGrounded()); ++i) {
        frame(0.05f);
        top = std::max(top, At().y);
        airborne += walker_->IsGrounded() ? 0 : 1;
    }
    EXPECT_NEAR(top, 36 / (2 * 9.81f), 0.1f);
    EXPECT_GT(airborne, 60);
    EXPECT_TRUE(walker_->IsGrounded());
    EXPECT_NEAR(At().y, 0, 1e-3f);
    const float landed = At().z;

    // A low box ahead: leapt onto, it holds the walker up on its top; a higher one it rises against and stops at.
    Box("Crate", {0, 0.5f, landed + 3}, {4, 1, 2});
    speed = 6;
    for (int i = 0; i < 50; ++i) frame(0.05f);
    for (int i = 0; i < 100 && !walker_->IsGrounded(); ++i) frame(0);
    EXPECT_TRUE(walker_->IsGrounded());
    EXPECT_NEAR(At().y, 1, 1e-3f) << "standing on the crate";

    // A roof above stops the rise: the head stays a skin below it and the walker falls back.
    walker_->GetTransform().SetPosition({-6, 0, 0});
    for (int i = 0; i < 5; ++i) frame(0);
    Box("Roof", {-6, 3.5f, 0}, {3, 1, 3});
    speed = 6;
    top = 0;
    for (int i = 0; i < 100; ++i) {
        frame(0);
        top = std::max(top, At().y);
    }
    EXPECT_LE(top + walker_->height, 3 + 1e-3f);
    EXPECT_GT(top, 0.8f);
    EXPECT_TRUE(walker_->IsGrounded());
    EXPECT_NEAR(At().y, 0, 1e-3f);
}

TEST_F(CharacterControllerTest, WithoutKeepingToEdgesItWalksOverTheEdgeAndFalls) {
    Box("Low Floor", {0, -3.5f, 14}, {20, 1, 8});
    walker_->keepToEdges = false;
    float speed = 0;
    for (int i = 0; i < 260; ++i) {
        if (walker_->IsGrounded() && speed < 0) speed = 0;
        speed += -9.81f / 60;
        walker_->Move({0, 0, 0.05f});
        walker_->Move({0, speed / 60, 0});
    }
    EXPECT_NEAR(At().z, 13, 1e-3f) << "the fall took nothing off its walk";
    EXPECT_TRUE(walker_->IsGrounded());
    EXPECT_NEAR(At().y, -3, 1e-3f) << "on the lower floor";
}

}  // namespace
}  // namespace charactercontrollertest
}  // namespace enginetest
