// Touch feedback where a finger lands, and seasonal snow that follows its switch.

#include "../../play/PlayFixture.h"
#include "Quibbo/Modules/TouchFeedback/ChristmasSnow.h"
#include "Quibbo/Modules/TouchFeedback/TouchFeedbackHandler.h"
#include "engine/data/Content.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace touchtest {
namespace touchfeedbacktest {
namespace {

using Quibbo::Modules::ChristmasSnowHandler::ChristmasSnowHandler;
using Quibbo::Modules::TouchFeedback::Scripts::TouchFeedbackHandler;

// Touches the home scene with simulated fingers and checks the effects that answer. Tap sparkles
// are followed through the handler's active and pooled counts, the drag trail through its particle
// system, and the snow through its object and the stored SnowEnabled value. Screen fractions given
// to the driver count y from the top, while object positions count it from the bottom.
class TouchFeedback : public playtest::Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        ASSERT_TRUE(Driver().Switch("Scene1_HomeScene")) << Output();
        Driver().Wait(0.6);
    }
    TouchFeedbackHandler& Handler() { return *TouchFeedbackHandler::Instance(); }
};

TEST_F(TouchFeedback, ATapSparklesUnderTheFingerAndGoesAwayToBeReused) {
    ASSERT_TRUE(Driver().Tap("0.2,0.3")) << Output();
    ASSERT_EQ(1, Handler().ActiveTapEffects());
    engine::Object* found = Driver().World().Find("Tap Sparkle(Clone)");
    ASSERT_NE(nullptr, found);
    // This reference is used again after the effect has gone, which works because a finished
    // sparkle is switched off and kept, not destroyed.
    engine::Object& effect = *found;
    const glm::vec3 at = effect.GetTransform().Position();
    EXPECT_NEAR(0.2 * engine::Screen::Width(), at.x, 2);
    // A tap 0.3 of the way down lies 0.7 of the way up.
    EXPECT_NEAR(0.7 * engine::Screen::Height(), at.y, 2);
    EXPECT_TRUE(effect.ActiveInHierarchy());

    // A default-built handler supplies the release time, so the wait follows a change to that
    // default.
    Driver().Wait(TouchFeedbackHandler().releaseTime + 0.1);
    EXPECT_EQ(0, Handler().ActiveTapEffects());
    EXPECT_FALSE(effect.ActiveInHierarchy());

    ASSERT_TRUE(Driver().Tap("0.8,0.5")) << Output();
    EXPECT_TRUE(effect.ActiveInHierarchy()) << "the same effect serves the next tap";
    // An empty pool shows that the waiting effect was taken out for this tap.
    EXPECT_EQ(0, Handler().PooledTapEffects());
}

TEST_F(TouchFeedback, ADragLeavesATrailThatStopsWhenTheFingerLifts) {
    auto& trail = *Driver().World().Find("Trail")->GetComponent<engine::ParticleSystem>();
    ASSERT_TRUE(Driver().Press("0.3,0.5")) << Output();
    ASSERT_TRUE(Driver().Move("0.6,0.5", 0.5)) << Output();
    EXPECT_GT(trail.Count(), 5);
    const float x = trail.GetTransform().Position().x;
    // The finger goes from 0.3 to 0.6 of the width, so 0.45 is half way: the trail must be past
    // that, yet short of the finger.
    EXPECT_GT(x, 0.45f * engine::Screen::Width()) << "the trail follows the finger";
    EXPECT_LT(x, 0.6f * engine::Screen::Width()) << "a little behind it";
    ASSERT_TRUE(Driver().Release()) << Output();
    Driver().Wait(1);
    EXPECT_EQ(0, trail.Count());
}

TEST_F(TouchFeedback, SnowFallsOnlyWhileTheSwitchIsOn) {
    // Home's own switch, by touch.
    engine::Object* found = Driver().World().Find("Snowfall");
    ASSERT_TRUE(found == nullptr) << "off on a fresh install";
    ASSERT_TRUE(Driver().Tap("Home/UI/Snow")) << Output();
    Driver().Wait(0.5);
    found = Driver().World().Find("Snowfall");
    ASSERT_TRUE(found) << Output();
    engine::Object& snow = *found;
    EXPECT_TRUE(snow.ActiveSelf());
    EXPECT_EQ(1, platform::Settings::Instance().GetInt("SnowEnabled"));
    EXPECT_GT(snow.GetComponent<engine::ParticleSystem>()->Count(), 0);

    ASSERT_TRUE(Driver().Tap("Home/UI/Snow")) << Output();
    // One frame is enough for switching off; the wait after switching on gave flakes time to
    // appear.
    Driver().Frames(1);
    EXPECT_FALSE(snow.ActiveSelf());
    EXPECT_EQ(0, platform::Settings::Instance().GetInt("SnowEnabled"));
}

}  // namespace
}  // namespace touchfeedbacktest
}  // namespace touchtest
