// The kit's on-screen stick by touch, at both screen shapes: the thumb lands, the base comes to it, the knob follows
// and the push reads up and to the right; let go, it is back at rest with no push.

#include "PlayFixture.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIRect.h"

namespace playtest {
namespace joysticktest {
namespace {

class JoystickPlay : public Playthrough {
protected:
    void SetUp() override {}
};

TEST_F(JoystickPlay, TheThumbLandsTheBaseComesAndTheKnobPushesWhereItGoes) {
    for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(2000, 900)}) {
        SCOPED_TRACE(size.x);
        Start(size);
        ASSERT_TRUE(Driver().Switch("JoystickDemo")) << Output();
        engine::Joystick* stick = engine::Joystick::Instance();
        ASSERT_NE(nullptr, stick);
        const glm::vec2 rest = stick->background->anchoredPosition;
        ASSERT_TRUE(Driver().Press("0.15,0.7")) << Output();
        ASSERT_TRUE(Driver().Move("0.25,0.55", 0.3)) << Output();
        Driver().Wait(0.1);
        EXPECT_TRUE(stick->IsHeld());
        EXPECT_NE(rest, stick->background->anchoredPosition) << "the base came to the thumb";
        EXPECT_GT(stick->Horizontal(), 0.3f);
        EXPECT_GT(stick->Vertical(), 0.3f) << "up the screen is up";
        EXPECT_LE(glm::length(stick->Direction()), 1.0001f);
        EXPECT_NE(glm::vec2(0), stick->handle->anchoredPosition);
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(0.1);
        EXPECT_FALSE(stick->IsHeld());
        EXPECT_EQ(glm::vec2(0), stick->Direction());
        EXPECT_EQ(rest, stick->background->anchoredPosition);
        EXPECT_EQ(0, Driver().Faults()) << Output();
    }
}

}  // namespace
}  // namespace joysticktest
}  // namespace playtest
