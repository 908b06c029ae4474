#include <gtest/gtest.h>

#include <string>

#include "../EngineFixture.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Transform.h"

namespace enginetest {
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

}  // namespace
}  // namespace enginetest
