// The pig's dance floor by touch, from the menus to the end: a tap on the sky dances nothing, each card tapped
// makes the pig dance its move with its sound and comes back with another, and eight dances end the game. Leaving
// mid-dance leaves no card and no sound behind. Pictures before and during play when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "games/dance/InputHandler.h"
#include "games/dance/Spawner.h"

namespace playtest {
namespace dancecardstest {
namespace {

using TapOnAnimation::Spawner;

const std::vector<std::string> kGameObjects{"Pig", "Stage", "Cards", "Hint Hand"};

class DanceCards : public SizedPlaythrough {
protected:
    static engine::World& World() { return engine::World::Current(); }
    static int Dances() { return World().Find("DanceCards")->GetComponent<BexaBase::GameUtils::Counter>()->currValue; }
    static engine::Animator& Pig() { return *World().Find("DanceCards/Pig")->GetComponent<engine::Animator>(); }
    /// A card showing now, the `n`th from the left of those shown.
    static engine::Object* Card(size_t n = 0) {
        std::vector<engine::Object*> shown;
        for (const auto& card : Spawner::Instance()->PooledObjects())
            if (card && card->ActiveInHierarchy()) shown.push_back(card.TryGet());
        std::sort(shown.begin(), shown.end(),
                  [](auto* a, auto* b) { return a->GetTransform().Position().x < b->GetTransform().Position().x; });
        return n < shown.size() ? shown[n] : nullptr;
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("DanceCards")) << Output();
        Driver().Wait(1.5);
    }
};

TEST_P(DanceCards, EachCardTappedMakesThePigDanceItsMoveUntilEightDancesEndTheGame) {
    OpenGame();
    Shot("dance-cards-start");
    EXPECT_TRUE(World().Find("Hint Hand")->GetComponent<BexaBase::GameUtils::HandTutorialHandler>()->Showing());
    ASSERT_TRUE(Card(3)) << "four cards along the bottom";
    const auto base = Pig().controller;

    ASSERT_TRUE(Driver().Tap("0.5,0.2")) << Output();  // the sky
    Driver().Wait(1);
    EXPECT_EQ(0, Dances());
    EXPECT_EQ("Idle", Pig().GetCurrentState().name);

    const char* sounds[] = {"sway", "spin", "hop", "march", "wiggle"};
    for (int dance = 0; dance < 8; ++dance) {
        SCOPED_TRACE(dance);
        engine::Object* card = Card(size_t(dance % 3));
        ASSERT_TRUE(card) << Output();
        const auto move = card->GetComponent<TapOnAnimation::InputHandler>()->animationClip;
        ASSERT_TRUE(Driver().Tap(At(*card))) << Output();
        Driver().Wait(0.3);
        EXPECT_EQ(dance + 1, Dances());
        EXPECT_FALSE(card->ActiveSelf()) << "the tapped card goes";
        EXPECT_EQ("Move", Pig().GetCurrentState().name);
        EXPECT_EQ(move, Pig().controller->states[1].clip) << "dancing the card's move";
        EXPECT_EQ(base, Pig().controller->base) << "one override over the pig's own controller";
        if (dance == 1) Shot("dance-cards-dancing");
        Driver().Wait(1.6);
        if (dance < 7) {
            EXPECT_TRUE(card->ActiveSelf()) << "and comes back with a move";
        }
    }
    int heard = 0;
    for (const char* sound : sounds) heard += Saw(std::string("] sound ") + sound);
    EXPECT_GE(heard, 2) << Output();
    EXPECT_TRUE(Saw("] sound card")) << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(DanceCards, LeavingMidDanceLeavesNoCardAndNoSound) {
    OpenGame();
    ASSERT_TRUE(Card());
    ASSERT_TRUE(Driver().Tap(At(*Card()))) << Output();
    Driver().Wait(0.2);
    LeaveGame();
    EXPECT_EQ(nullptr, Spawner::Instance());
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, DanceCards, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace dancecardstest
}  // namespace playtest
