// The toy workshop's tractor by touch, from the menus to the end: a body colour chosen and changed, the wheels and
// the roof picked from the panel that slides in for each, and the tick that comes once all three have a colour
// ending the game. Leaving with the panel sliding leaves nothing behind and no sound. Pictures before and during
// play when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/scene/World.h"

namespace playtest {
namespace modelbuilderpanelstest {
namespace {

const std::vector<std::string> kGameObjects{"Bench", "Tractor", "Red Body", "Hint Hand"};

class TractorPanels : public SizedPlaythrough {
protected:
    static bool Shown(const std::string& part) {
        const engine::Object* o = engine::World::Current().Find("ModelBuilderPanels/Bench/Tractor/" + part);
        return o && o->ActiveSelf();
    }
    void Tap(const std::string& path, double wait = 0.3) {
        ASSERT_TRUE(Driver().Tap("ModelBuilderPanels/UI/" + path)) << Output();
        Driver().Wait(wait);
    }
    /// A part's button on the left, then the wait while its colours slide in.
    void Part(const std::string& part) { Tap("Main Panel/Buttons/" + part, 1.3); }
};

TEST_P(TractorPanels, EveryPartGivenAColourBringsTheTickWhosePressEndsTheGame) {
    ASSERT_TRUE(Driver().Open("ModelBuilderPanels")) << Output();
    Driver().Wait(1.5);
    Shot("model-builder-panels-start");
    EXPECT_TRUE(Shown("Body Ghost"));

    Tap("Sub Panel/Body/Green");
    EXPECT_TRUE(Shown("Green Body"));
    EXPECT_FALSE(Shown("Body Ghost"));
    Tap("Sub Panel/Body/Blue");  // a change of mind
    EXPECT_TRUE(Shown("Blue Body"));
    EXPECT_FALSE(Shown("Green Body"));

    Part("Wheels");
    Tap("Sub Panel/Wheels/Red");
    EXPECT_TRUE(Shown("Red Wheels"));
    EXPECT_FALSE(Shown("Wheels Ghost"));
    Shot("model-builder-panels-play");
    EXPECT_FALSE(engine::World::Current().Find("ModelBuilderPanels/UI/Finish")) << "the roof has no colour yet";
    Part("Roof");
    Tap("Sub Panel/Roof/Pink");
    EXPECT_TRUE(Shown("Pink Roof"));
    Tap("Finish");
    EXPECT_TRUE(Saw("] sound right")) << Output();
    Shot("model-builder-panels-done");
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(TractorPanels, LeavingWhileThePanelSlidesLeavesNothingBehind) {
    ASSERT_TRUE(Driver().Open("ModelBuilderPanels")) << Output();
    Driver().Wait(1.5);
    Tap("Main Panel/Buttons/Roof", 0.2);
    LeaveGame();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, TractorPanels, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace modelbuilderpanelstest
}  // namespace playtest
