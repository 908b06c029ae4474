// From launch: the splash shows the logo, then leads home by itself behind the curtain, which nothing gets through.

#include "PlayFixture.h"
#include "Quibbo/PluginManager.h"

namespace playtest {
namespace {

using Launch = Playthrough;

TEST_F(Launch, TheSplashLeadsHomeByItselfAndTheCurtainSwallowsTaps) {
    EXPECT_TRUE(Saw("scene Scene0_SplashScene"));
    // Tap now and then where home's play button will be, all through the change of screen.
    while (!Saw("scene Scene1_HomeScene")) {
        ASSERT_LT(Driver().World().Time().unscaledTime, 10) << Output();
        ASSERT_TRUE(Driver().Tap("0.5,0.78")) << Output();
        Driver().Wait(0.1);
    }
    EXPECT_FALSE(Saw("sound click")) << "nothing was reached under the curtain";
    while (!PluginManager::Instance->IsTouchEnabled()) {
        ASSERT_TRUE(Driver().Tap("0.5,0.78")) << Output();
        EXPECT_FALSE(Saw("sound click")) << Output();
    }
    const auto stats = Driver().Stats();
    EXPECT_GT(stats.blockedSecondsMax, 1.0) << "the curtain held touch through the switch";
    EXPECT_LT(stats.blockedSecondsMax, 3.0);
    ASSERT_TRUE(Driver().Tap("Play")) << Output();
    Driver().Wait(0.2);
    EXPECT_TRUE(Saw("sound click"));
}

}  // namespace
}  // namespace playtest
