// The balloons at the garden party by touch, from the menus to the end: a tap on the cake blows nothing up, taps in
// the sky blow balloons up and taps on them pop them until ten are popped and the game ends. Leaving in the middle
// leaves no balloon and no sound behind. Pictures before and during play at each size when GILVO_PICTURES names a
// folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BexaBase/GameUtils/Counter.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "games/minigames/BlownBalloonManager.h"

namespace playtest {
namespace balloonpoptest {
namespace {

using MiniGames::BlownBalloonManager;

class BalloonPop : public SizedPlaythrough {
protected:
    static BlownBalloonManager* Manager() { return engine::World::Current().FindComponent<BlownBalloonManager>(); }
    /// A grown balloon well inside the screen and clear of the corner buttons, or none.
    static engine::Object* Reachable() {
        auto* manager = Manager();
        if (!manager) return nullptr;
        for (const auto& b : manager->Balloons()) {
            if (!b || b->GetTransform().LocalScale().x < 0.5f) continue;
            const glm::vec2 s = engine::Camera::Main()->WorldToScreen(b->GetTransform().Position());
            const float x = s.x / engine::Screen::Width(), y = 1 - s.y / engine::Screen::Height();
            if (x > 0.12f && x < 0.88f && y > 0.2f && y < 0.85f) return b.TryGet();
        }
        return nullptr;
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("BalloonPop")) << Output();
        ASSERT_TRUE(Driver().Until("object", "Cake")) << Output();
        Driver().Wait(1);
    }
};

TEST_P(BalloonPop, BlowUpBalloonsInTheSkyAndPopThemUntilTheGameEnds) {
    OpenGame();
    Shot("balloon-pop-start");
    ASSERT_TRUE(Driver().Tap(At(*engine::World::Current().Find("Cake")))) << Output();
    Driver().Wait(0.5);
    ASSERT_TRUE(Manager());
    EXPECT_TRUE(Manager()->Balloons().empty()) << "a tap on the cake blows nothing up";
    // Taps in the sky over the table, left to right and back.
    const char* sky[] = {"0.3,0.5", "0.5,0.42", "0.7,0.5", "0.4,0.6", "0.6,0.6"};
    int blown = 0, popped = 0;
    bool shot = false;
    for (double waited = 0; waited < 90 && !Saw("Sequence Over"); waited += 0.3) {
        engine::Object* balloon = Reachable();
        if (balloon && (shot || Manager()->Balloons().size() >= 3)) {
            if (!shot) Shot("balloon-pop-play");
            shot = true;
            ASSERT_TRUE(Driver().Tap(At(*balloon))) << Output();
            ++popped;
        } else if (Manager()) {
            ASSERT_TRUE(Driver().Tap(sky[blown++ % 5])) << Output();
        }
        Driver().Wait(0.3);
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_GE(popped, 10);
    EXPECT_TRUE(Saw("sound blow"));
    EXPECT_TRUE(Saw("sound pop"));
}

TEST_P(BalloonPop, LeavingInTheMiddleLeavesNoBalloonAndNoSound) {
    OpenGame();
    for (const char* at : {"0.3,0.5", "0.5,0.42", "0.7,0.5"}) {
        ASSERT_TRUE(Driver().Tap(at)) << Output();
        Driver().Wait(0.2);
    }
    ASSERT_TRUE(Manager());
    ASSERT_EQ(3u, Manager()->Balloons().size());
    LeaveGame();
    EXPECT_EQ(nullptr, Manager());
    EXPECT_EQ(nullptr, engine::World::Current().Find("Balloon(Clone)"));
    auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a party sound still plays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, BalloonPop, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace balloonpoptest
}  // namespace playtest
