// The side runner's swipes: up past a hundred pixels jumps, on the ground or in the air; down past a hundred slides,
// on the ground only; a tap or a short swipe does nothing, and the runner runs on at its speed whatever the finger
// does. A slide that runs out under something low goes on until the runner is clear of it.

#include <gtest/gtest.h>

#include <cmath>

#include "../../engine/EngineFixture.h"
#include "engine/input/Input.h"
#include "engine/physics3d/CharacterController.h"
#include "engine/physics3d/Collider.h"
#include "engine/scene/Transform.h"
#include "games/Families.h"
#include "games/side_runner/PlayerInput.h"

namespace enginetest {
namespace playerinputtest {
namespace {

using SideScroller::PlayerInput;

class SideRunnerInput : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RoutePointer();
        games::side_runner::Register();
        engine::Object& track = world_->CreateObject("Track");
        track.GetTransform().SetPosition({0, -0.5f, 50});
        track.AddComponent<engine::physics3d::BoxCollider>().size = {10, 1, 200};
        engine::Object& runner = world_->CreateObject("Runner");
        auto& controller = runner.AddComponent<engine::physics3d::CharacterController>();
        controller.height = 3;
        controller.center = {0, 1.5f, 0};
        controller.keepToEdges = false;
        input_ = &runner.AddComponent<PlayerInput>();
        input_->_characterController = &controller;
        input_->_moveSpeed = 6;
        input_->_jumpHeight = 2;
        input_->OnJump.AddListener([this] { ++jumps_; });
        input_->OnSlide.AddListener([this] { ++slides_; });
        Frames(10);
        ASSERT_TRUE(input_->IsGrounded());
    }
    /// A finger from one screen height to another, a frame apart.
    void Swipe(float fromY, float toY) {
        engine::Input::Instance().Press(0, {500, fromY});
        Frames(1);
        engine::Input::Instance().Move(0, {500, toY});
        Frames(1);
        engine::Input::Instance().Release(0, {500, toY});
        Frames(1);
    }
    float Z() const { return input_->GetTransform().Position().z; }

    PlayerInput* input_ = nullptr;
    int jumps_ = 0, slides_ = 0;
};

TEST_F(SideRunnerInput, AHundredPixelsUpIsNoJumpAHundredAndOneIsAndTheRunnerRunsOnThroughout) {
    const float from = Z();
    Swipe(300, 400);  // exactly a hundred
    Swipe(300, 300);  // a tap
    Swipe(400, 330);  // a short way down
    EXPECT_EQ(0, jumps_);
    EXPECT_EQ(0, slides_);
    EXPECT_TRUE(input_->IsGrounded());
    EXPECT_NEAR(from + 6 * 9 / 60.f, Z(), 1e-3f) << "nine frames at its speed";

    Swipe(300, 401);
    EXPECT_EQ(1, jumps_);
    // The impulse lifts it the way sqrt(29.43 x height) does, less a frame of gravity.
    EXPECT_NEAR(std::sqrt(29.43f * 2) - 9.81f / 60, input_->Velocity().y, 1e-3f);
    Frames(10);
    EXPECT_GT(input_->GetTransform().Position().y, 1.f) << "up in the air";
    EXPECT_FALSE(input_->IsGrounded());

    Swipe(600, 300);  // down in the air: no slide
    EXPECT_EQ(0, slides_);
    const float rising = input_->Velocity().y;
    Swipe(300, 600);  // up in the air: another impulse
    EXPECT_EQ(2, jumps_);
    EXPECT_GT(input_->Velocity().y, rising + 5);

    Frames(300);
    EXPECT_TRUE(input_->IsGrounded()) << "back on the track";
    EXPECT_NEAR(0, input_->GetTransform().Position().y, 0.05f);
    EXPECT_NEAR(from + 6 * (9 + 3 + 10 + 3 + 3 + 300) / 60.f, Z(), 0.01f);
}

TEST_F(SideRunnerInput, DownOnTheGroundSlidesForItsDurationAndAJumpEndsTheSlide) {
    input_->_slideDuration = 0.5f;
    Swipe(600, 300);
    EXPECT_EQ(1, slides_);
    EXPECT_TRUE(input_->IsSliding());
    Frames(30);
    EXPECT_FALSE(input_->IsSliding()) << "half a second on";
    Swipe(600, 300);
    EXPECT_TRUE(input_->IsSliding());
    Swipe(300, 600);
    EXPECT_FALSE(input_->IsSliding()) << "a jump ends it";
}

TEST_F(SideRunnerInput, ASlideThatRunsOutUnderABeamGoesOnTillTheRunnerIsClearAndThenGetsUp) {
    // A beam across the track from z 3 to 6, its underside at 2: too low to stand under, high enough to slide.
    engine::Object& beam = world_->CreateObject("Beam");
    beam.GetTransform().SetPosition({0, 2.2f, 4.5f});
    beam.AddComponent<engine::physics3d::BoxCollider>().size = {6, 0.4f, 3};
    auto& controller = *input_->_characterController;
    input_->_headroom = 3;
    input_->_slideDuration = 0.4f;
    int standUps = 0;
    input_->OnSlide.AddListener([&] { controller.height = 1.5f, controller.center = {0, 0.75f, 0}; });
    input_->OnStandUp.AddListener([&] {
        ++standUps;
        controller.height = 3, controller.center = {0, 1.5f, 0};
    });
    Swipe(600, 300);
    ASSERT_EQ(1, slides_);
    Frames(27);  // the slide's time is over halfway under the beam
    EXPECT_GT(Z(), 3.5f);
    EXPECT_TRUE(input_->IsSliding());
    EXPECT_EQ(0, standUps);
    while (input_->IsSliding() && Z() < 10) Frames(1);
    EXPECT_EQ(1, standUps);
    EXPECT_GT(Z(), 6.f) << "up only once clear of the beam";
    EXPECT_LT(Z(), 7.f) << "and at once";

    input_->_headroom = 0;  // nothing looked for: up when the time is over
    Swipe(600, 300);
    Frames(25);
    EXPECT_EQ(2, standUps);
}

}  // namespace
}  // namespace playerinputtest
}  // namespace enginetest
