// The market's bakery stall by touch, from the menus to the end: a tap on the awning finds nothing, rubbing the dust
// off each treat finds it, a tap lifts it away, and three rounds, each in a fresh dusting, end the game. Leaving in
// the middle leaves no treat and no sound behind. Pictures before and during play at each size when GILVO_PICTURES
// names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BexaBase/GameUtils/Counter.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "SizedPlaythrough.h"
#include "engine/scene/World.h"
#include "games/minigames/ScratchSceneObject.h"
#include "games/minigames/ScratchingGameManager.h"

namespace playtest {
namespace scratchfoodtest {
namespace {

using MiniGames::ScratchingGameManager;
using MiniGames::ScratchSceneObject;

class ScratchFood : public SizedPlaythrough {
protected:
    static ScratchingGameManager* Manager() { return engine::World::Current().FindComponent<ScratchingGameManager>(); }
    /// The rounds played to their end.
    static int Rounds() {
        auto* m = Manager();
        engine::Object* stall = m ? m->GetObject().Parent() : nullptr;
        auto* counter = stall ? stall->GetComponent<BexaBase::GameUtils::Counter>() : nullptr;
        return counter ? counter->currValue : -1;
    }
    static std::vector<ScratchSceneObject*> Foods() {
        std::vector<ScratchSceneObject*> foods;
        if (auto* m = Manager())
            for (const auto& f : m->ActiveInstances())
                if (f) foods.push_back(f.TryGet());
        return foods;
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("ScratchFood")) << Output();
        ASSERT_TRUE(Driver().Until("object", "Cover")) << Output();
        Driver().Wait(1);
    }
    /// Rubs back and forth over a treat, row by row, until its every dot is gone.
    void RubAway(const ScratchSceneObject& food) {
        const glm::vec3 at = food.GetTransform().Position();
        for (int pass = 0; pass < 3 && food.RemainingDots() > 0; ++pass)
            for (float dy : {0.5f, 0.f, -0.5f}) {
                ASSERT_TRUE(Driver().Press(playtrace::ScreenAt(at + glm::vec3(-1.1f, dy, 0)))) << Output();
                ASSERT_TRUE(Driver().Move(playtrace::ScreenAt(at + glm::vec3(1.1f, dy, 0)), 0.3)) << Output();
                ASSERT_TRUE(Driver().Release()) << Output();
            }
        EXPECT_EQ(0u, food.RemainingDots()) << "rubbed all over";
    }
};

TEST_P(ScratchFood, RubTheDustOffTheTreatsAndTapThemAwayRoundAfterRoundToTheEnd) {
    OpenGame();
    Shot("scratch-food-start");
    ASSERT_TRUE(Driver().Tap("0.5,0.14")) << Output();  // the awning: nothing there
    Driver().Wait(0.5);
    ASSERT_TRUE(Manager());
    EXPECT_EQ(0, Manager()->FoodRevealedCount());

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Driver().Wait(1);  // the fresh dust fades in and the treats grow in under it
        const auto foods = Foods();
        ASSERT_EQ(4u, foods.size());
        for (auto* food : foods) {
            RubAway(*food);
            if (round == 0 && food == foods[1]) Shot("scratch-food-play");
        }
        EXPECT_EQ(4, Manager()->FoodRevealedCount());
        Driver().Wait(0.8);
        if (round > 0) Shot(round == 1 ? "scratch-food-found" : "scratch-food-last");
        for (auto* food : foods) {
            ASSERT_TRUE(Driver().Tap(At(food->GetObject()))) << Output();
            Driver().Wait(0.2);
        }
        Driver().Wait(0.5);
        EXPECT_EQ(round + 1, Rounds());
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    for (const char* sound : {"sound rub", "sound sparkle", "sound pop", "sound whoosh"})
        EXPECT_TRUE(Saw(sound)) << sound;
}

TEST_P(ScratchFood, LeavingInTheMiddleLeavesNoTreatAndNoSound) {
    OpenGame();
    const auto foods = Foods();
    ASSERT_FALSE(foods.empty());
    RubAway(*foods[0]);
    ASSERT_TRUE(Driver().Press(At(foods[1]->GetObject()))) << Output();
    ASSERT_TRUE(Driver().Move(At(foods[2]->GetObject()), 0.5)) << Output();
    ASSERT_TRUE(Driver().Release()) << Output();
    LeaveGame();
    EXPECT_EQ(nullptr, Manager());
    EXPECT_TRUE(engine::World::Current().FindComponents<ScratchSceneObject>().empty());
    auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a stall sound still plays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScratchFood, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace scratchfoodtest
}  // namespace playtest
