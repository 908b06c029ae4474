// The farmyard bowl stirred by touch, from the menus to the end: circling before the ingredients are in does
// nothing, a finger lifted before the mix is done only pauses it, and circling on until it is done brings the star
// and the way back to the games. Leaving mid-stir leaves nothing behind and no sound. Pictures before and during play
// when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "games/interact3d/MixingHandler.h"

namespace playtest {
namespace stirthebowltest {
namespace {

const std::vector<std::string> kGameObjects{"Bowl", "Ingredients", "Egg(Clone)", "Spoon", "Hint Hand"};

class StirBowl : public SizedPlaythrough {
protected:
    static engine::World& World() { return engine::World::Current(); }
    static const BexaCore3d::Utils::MixingHandler& Mixer() {
        return *World().Find("StirTheBowl/Bowl")->GetComponent<BexaCore3d::Utils::MixingHandler>();
    }
    /// A point on a circle round the screen's middle, as a fraction of the screen from the top left.
    static std::string Round(float degrees) {
        const float a = degrees * 3.14159265f / 180;
        const float h = engine::Screen::Height(), w = engine::Screen::Width();
        return fmt::format("{:.4f},{:.4f}", 0.5f + 0.16f * h / w * std::cos(a), 0.5f - 0.16f * std::sin(a));
    }
    void OpenGame() { ASSERT_TRUE(Driver().Open("StirTheBowl")) << Output(); }
    /// The finger down on the bowl, once round clockwise in `seconds`, and lifted.
    void Circle(float seconds) {
        ASSERT_TRUE(Driver().Press(Round(0))) << Output();
        const int steps = 12;
        for (int i = 1; i <= steps; ++i)
            ASSERT_TRUE(Driver().Move(Round(-360.f * float(i) / steps), seconds / steps)) << Output();
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(0.2);
    }
};

TEST_P(StirBowl, CirclingTheBowlOnceTheIngredientsAreInMixesItUntilItIsDone) {
    OpenGame();
    Shot("stir-the-bowl-start");
    Circle(0.6f);  // the ingredients are still falling
    EXPECT_EQ(0, Mixer().Progress());
    Driver().Wait(3);
    ASSERT_TRUE(Mixer().IsMovable);

    Circle(1.5f);
    EXPECT_GT(Mixer().Progress(), 1);
    EXPECT_TRUE(Mixer().IsMovable) << "lifted early: not done yet";
    Shot("stir-the-bowl-play");
    EXPECT_TRUE(Saw("] sound stir")) << Output();
    for (int round = 0; round < 4 && Mixer().IsMovable; ++round) Circle(1.5f);
    EXPECT_FALSE(Mixer().IsMovable);
    EXPECT_TRUE(Saw("] sound right")) << Output();
    Driver().Wait(1);
    Shot("stir-the-bowl-done");
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(StirBowl, LeavingMidStirLeavesNothingBehindAndNoSound) {
    OpenGame();
    Driver().Wait(3.5);
    ASSERT_TRUE(Driver().Press(Round(0))) << Output();
    ASSERT_TRUE(Driver().Move(Round(-90), 0.4)) << Output();
    Driver().Back();
    Driver().Wait(0.8);
    ASSERT_TRUE(Driver().Release()) << Output();
    ConfirmLeave();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, StirBowl, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace stirthebowltest
}  // namespace playtest
