// Follow cameras: the live framing is the highest priority, a change blends, and following keeps an exact offset.

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace enginetest {
namespace cameratest {
namespace {

using engine::camera::CameraBrain;
using engine::camera::VirtualCamera;

// One object carries both the lens and the brain, and the tests add framings around it. The brain
// moves the lens, so results are read from the lens and not from the framings.
class CameraTest : public EngineFixture {
protected:
    VirtualCamera& Framing(const std::string& name, glm::vec3 at, int priority, float fov = 40) {
        engine::Object& o = world_->CreateObject(name);
        o.GetTransform().SetPosition(at);
        auto& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        v.fieldOfView = fov;
        return v;
    }
    // Where the picture is really taken from, which during a blend is no framing's own position.
    glm::vec3 Eye() const { return lens_->GetTransform().Position(); }

    void SetUp() override {
        // The base goes first, since the lines below build in its world_.
        EngineFixture::SetUp();
        engine::Object& o = world_->CreateObject("Camera");
        lens_ = &o.AddComponent<engine::Camera>();
        lens_->projection = engine::Projection::Perspective;
        brain_ = &o.AddComponent<CameraBrain>();
        brain_->blendTime = 1;
    }
    // Both belong to the camera object in world_; the fixture only points at them.
    engine::Camera* lens_ = nullptr;
    CameraBrain* brain_ = nullptr;
};

TEST_F(CameraTest, TheHighestPriorityIsLiveAndAChangeBlendsSmoothlyToItsExactPose) {
    Framing("Start", {0, 5, -10}, 1, 40);
    VirtualCamera& follow = Framing("Follow", {20, 5, -10}, 0, 60);
    Frames(1);
    EXPECT_EQ(Eye(), glm::vec3(0, 5, -10));  // the first cuts
    EXPECT_EQ(lens_->fieldOfView, 40);

    // From 0 to 2 overtakes Start's 1, so the eye travels from x = 0 to x = 20 over the blend
    // time.
    follow.priority = 2;
    std::vector<float> xs;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        xs.push_back(Eye().x);
    }
    EXPECT_EQ(brain_->Live().TryGet(), &follow);
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_GE(xs[i], xs[i - 1]);  // never back
    EXPECT_GT(xs[10], 0);
    EXPECT_LT(xs[10], 5);  // eases in
    // Compared exactly: a blend has to end on the framing's pose itself, not merely close to it.
    EXPECT_EQ(Eye(), glm::vec3(20, 5, -10));
    EXPECT_EQ(lens_->fieldOfView, 60);
    EXPECT_FALSE(brain_->IsBlending());
}

TEST_F(CameraTest, EqualPrioritiesGoToTheLatestEnabledAndADisabledOneNeverLeads) {
    VirtualCamera& a = Framing("A", {1, 0, 0}, 5);
    VirtualCamera& b = Framing("B", {2, 0, 0}, 5);
    // No frame runs between these changes, so Highest has to reflect enabling and disabling at
    // once.
    EXPECT_EQ(CameraBrain::Highest(), &b);
    b.SetEnabled(false);
    EXPECT_EQ(CameraBrain::Highest(), &a);
    b.SetEnabled(true);
    EXPECT_EQ(CameraBrain::Highest(), &b);
}

TEST_F(CameraTest, FollowingKeepsTheOffsetExactlyFarFromTheOriginAndDampingOnlyLags) {
    engine::Object& target = world_->CreateObject("Scooter");
    VirtualCamera& cam = Framing("Follow", {0, 0, 0}, 1);
    cam.follow = engine::Handle<engine::Transform>(&target.GetTransform());
    cam.lookAt = cam.follow;
    cam.followOffset = {0, 16, -32};
    // Damping on x alone: z has to keep its offset to the last digit while x may lag.
    cam.damping = {0.3f, 0, 0};
    for (int i = 0; i < 600; ++i) {
        // The target moves 1.33 units a frame, from about 5001 to 5800. Floats there are about
        // 0.0005 apart, so small errors in following would show as jitter.
        target.GetTransform().SetPosition({0, 0, 80.0f / 60 * float(i + 1) + 5000});
        Frames(1);
        ASSERT_FLOAT_EQ(Eye().z, target.GetTransform().Position().z - 32) << i;  // no lag, no jitter along the road
    }
    // A lane change: x follows by easing, never overshooting.
    target.GetTransform().SetPosition(target.GetTransform().Position() + glm::vec3(10, 0, 0));
    // One frame covers part of the 10 units; the 240 after it close the rest to within 0.001.
    Frames(1);
    EXPECT_GT(Eye().x, 0);
    EXPECT_LT(Eye().x, 10);
    Frames(240);
    EXPECT_NEAR(Eye().x, 10, 1e-3);
    // It looks at the target.
    const glm::vec3 toTarget = glm::normalize(target.GetTransform().Position() - Eye());
    EXPECT_NEAR(glm::dot(lens_->GetTransform().Forward(), toTarget), 1, 1e-4);
}

}  // namespace
}  // namespace cameratest
}  // namespace enginetest
