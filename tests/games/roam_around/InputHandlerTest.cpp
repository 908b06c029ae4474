// The toy car's stick: steering by the angle between the stick and the heading, reverse from behind, and a boost
// that runs out, cools off and starts again while the stick is held, counting down after it is let go.

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "engine/physics3d/ToyVehicle.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIRect.h"
#include "games/Families.h"
#include "games/roam_around/InputHandler.h"

namespace enginetest {
namespace inputhandlertest {
namespace {

using RoamAroundGame::InputHandler;

// Steer takes the stick and the heading as flat vectors. Steering grows in proportion to the angle
// up to full lock at 5 degrees, so 3 degrees gives 3 / 5 = 0.6, and the sign gives the side. At
// 175 degrees the lock stays full and only the motor flips to -1.
TEST(RoamAroundSteer, FullLockFromFiveDegreesReverseFromBehindAndTheSideByTheCrossProduct) {
    auto at = [](float degrees) {
        const float r = glm::radians(degrees);
        return glm::vec2(std::sin(r), std::cos(r));  // clockwise from the heading (0, 1), as the yard's x and z
    };
    struct Case {
        float stick, steering, motor;
    } cases[] = {{0, 0, 1},  {3, 0.6f, 1}, {-3, -0.6f, 1}, {5, 1, 1},
                 {90, 1, 1}, {-90, -1, 1}, {175, 1, -1},   {-175, -1, -1}};
    for (const auto& c : cases) {
        const auto drive = InputHandler::Steer(at(c.stick), {0, 1});
        EXPECT_NEAR(c.steering, drive.steering, 1e-3f) << c.stick << " degrees";
        EXPECT_EQ(c.motor, drive.motor) << c.stick << " degrees";
    }
    // A zero vector has no angle to measure, so the result must be straight ahead with the motor
    // still forward.
    const auto still = InputHandler::Steer({0, 0}, {0, 1});
    EXPECT_EQ(0, still.steering) << "a stick at its middle points nowhere";
    EXPECT_EQ(1, still.motor);
}

class RoamAroundStick : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::roam_around::Register();
        engine::Object& area = world_->CreateObject("Stick Area");
        area.AddComponent<engine::UIRect>();
        engine::Object& base = world_->CreateObject("Base", &area.GetTransform());
        base.AddComponent<engine::UIRect>();
        stick_ = &area.AddComponent<engine::Joystick>();
        stick_->background = base.GetComponent<engine::UIRect>();
        knob_ = &world_->CreateObject("Knob");
        car_ = &world_->CreateObject("Car").AddComponent<engine::physics3d::ToyVehicle>();
        handler_ = &world_->CreateObject("Driver").AddComponent<InputHandler>();
        handler_->_joystick = stick_;
        handler_->_joystickCenter = &base.GetTransform();
        handler_->_joystickHandle = &knob_->GetTransform();
        handler_->_carController = car_;
    }
    // The test places the knob itself because SetUp gives the joystick only a background. The
    // handler takes the direction from the knob and the held state from the joystick, so the
    // default event carries nothing but the press.
    void Hold(glm::vec3 knob) {
        knob_->GetTransform().SetPosition(knob);
        engine::PointerEvent e;
        stick_->OnPointerDown(e);
    }
    void LetGo() {
        engine::PointerEvent e;
        stick_->OnPointerUp(e);
    }

    engine::Joystick* stick_ = nullptr;
    engine::Object* knob_ = nullptr;
    engine::physics3d::ToyVehicle* car_ = nullptr;
    InputHandler* handler_ = nullptr;
};

TEST_F(RoamAroundStick, HeldOutABoostRunsItsSecondAndStartsAgainTheFrameAfterLetGoItCountsDown) {
    Hold({80, 0, 0});  // to the right of a car facing ahead
    Frames(1);
    EXPECT_EQ(1, car_->Steering());
    EXPECT_EQ(1, car_->Motor());
    EXPECT_NEAR(1, handler_->BoostTimer(), 1e-6f) << "a boost starts";
    EXPECT_EQ(1, car_->SpeedMultiplier()) << "not yet this frame";
    Frames(1);
    EXPECT_EQ(2, car_->SpeedMultiplier());
    // Starts at 1 for the frame already run since the boost began. The cap of 200 turns a timer
    // that never runs out into a failure rather than an endless loop.
    int frames = 1;
    while (handler_->BoostTimer() > 0 && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(60, frames, 1);
    EXPECT_EQ(1, car_->SpeedMultiplier()) << "run out";
    Frames(1);
    EXPECT_NEAR(1, handler_->BoostTimer(), 1e-6f) << "and straight away again";

    // Ten frames into the new boost about 50 of its 60 are left, so the 61 frames run after
    // letting go outlast it. The timer must then rest at exactly 0, with no new boost begun.
    Frames(10);
    LetGo();
    Frames(1);
    EXPECT_EQ(0, car_->Steering());
    EXPECT_EQ(0, car_->Motor());
    EXPECT_EQ(2, car_->SpeedMultiplier()) << "the boost runs on";
    Frames(60);
    EXPECT_EQ(0, handler_->BoostTimer());
    EXPECT_EQ(1, car_->SpeedMultiplier());
}

TEST_F(RoamAroundStick, AfterABoostItCoolsOffAtNormalSpeedAndAKnobAtTheMiddleStartsNone) {
    handler_->_boostCoolOff = 0.5f;
    Hold({0, 0.05f, 0});  // barely out of the middle
    Frames(5);
    EXPECT_EQ(0, handler_->BoostTimer());
    knob_->GetTransform().SetPosition({0, -60, 0});  // straight behind: backs up
    Frames(1);
    EXPECT_EQ(-1, car_->Motor());
    // The timer covers boost and cool-off together: 1 + 0.5 = 1.5 s. After 30 frames about 1 s is
    // left and the boost is still on. After 75 frames about 0.25 s is left, which is inside the
    // cool-off, so the speed is normal while the timer is above 0.
    EXPECT_NEAR(1.5f, handler_->BoostTimer(), 1e-6f);
    Frames(30);
    EXPECT_EQ(2, car_->SpeedMultiplier());
    Frames(45);
    EXPECT_EQ(1, car_->SpeedMultiplier()) << "cooling off";
    EXPECT_GT(handler_->BoostTimer(), 0);
}

}  // namespace
}  // namespace inputhandlertest
}  // namespace enginetest
