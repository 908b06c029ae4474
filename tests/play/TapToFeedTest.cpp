// Tea time at the bakery's tea room by touch, from the menus to the end: a tap on the wall feeds nobody, the treat
// waiting under the hint hand starts the waves, and taps on the rising treats feed them to the guests, who take
// turns, until twelve are eaten and the game ends. Leaving in the middle leaves no treat and no sound behind.
// Pictures before and during play at each size when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "BexaBase/GameUtils/Counter.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "games/minigames/TapToFeedGameManager.h"
#include "games/minigames/TapToFeedObject.h"

namespace playtest {
namespace taptofeedtest {
namespace {

using MiniGames::TapToFeedGameManager;
using MiniGames::TapToFeedObject;

class TapToFeed : public SizedPlaythrough {
protected:
    static TapToFeedGameManager* Manager() { return engine::World::Current().FindComponent<TapToFeedGameManager>(); }
    /// A treat that takes a tap, well inside the screen and clear of the corner buttons, or none.
    static engine::Object* Reachable() {
        for (auto* t : engine::World::Current().FindComponents<TapToFeedObject>()) {
            if (!t->_tappable || !t->_tappable->isTappable) continue;
            const glm::vec2 s = engine::Camera::Main()->WorldToScreen(t->GetTransform().Position());
            const float x = s.x / engine::Screen::Width(), y = 1 - s.y / engine::Screen::Height();
            if (x > 0.15f && x < 0.85f && y > 0.25f && y < 0.8f) return &t->GetObject();
        }
        return nullptr;
    }
    static int Eaten() {
        auto* counter = engine::World::Current().FindComponent<BexaBase::GameUtils::Counter>();
        return counter ? counter->currValue : -1;
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("TapToFeed")) << Output();
        ASSERT_TRUE(Driver().Until("object", "Feeding")) << Output();
        Driver().Wait(1.5);
    }
    static engine::Object* Tutorial() {
        for (const char* name : {"Tutorial Cupcake", "Tutorial Doughnut"})
            if (auto* o = engine::World::Current().Find(name)) return o;
        return nullptr;
    }
};

TEST_P(TapToFeed, FeedTheRisingTreatsToTheGuestsInTurnUntilTheGameEnds) {
    OpenGame();
    Shot("tap-to-feed-start");
    ASSERT_TRUE(Driver().Tap("0.5,0.3")) << Output();  // the wall: nobody is fed
    Driver().Wait(1);
    EXPECT_EQ(0, Eaten());
    engine::Object* tutorial = Tutorial();
    ASSERT_TRUE(tutorial);
    ASSERT_TRUE(Driver().Tap(At(*tutorial))) << Output();
    Driver().Wait(1);
    EXPECT_EQ(1, Eaten());
    std::set<int> guests{Manager()->ActiveCharacterIndex()};
    int taps = 0;
    for (double waited = 0; waited < 150 && !Saw("Sequence Over"); waited += 0.25) {
        if (auto* treat = Reachable()) {
            if (++taps == 3) Shot("tap-to-feed-play");
            ASSERT_TRUE(Driver().Tap(At(*treat))) << Output();
        }
        if (Manager()) guests.insert(Manager()->ActiveCharacterIndex());
        Driver().Wait(0.25);
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_GE(guests.size(), 2u) << "the guests took turns";
    EXPECT_TRUE(Saw("sound chomp"));
}

TEST_P(TapToFeed, LeavingInTheMiddleLeavesNoTreatAndNoSound) {
    OpenGame();
    ASSERT_TRUE(Tutorial());
    ASSERT_TRUE(Driver().Tap(At(*Tutorial()))) << Output();
    Driver().Wait(4);
    LeaveGame();
    EXPECT_EQ(nullptr, Manager());
    EXPECT_TRUE(engine::World::Current().FindComponents<TapToFeedObject>().empty());
    auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a tea room sound still plays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TapToFeed, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace taptofeedtest
}  // namespace playtest
