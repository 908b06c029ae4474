// Feeding time at the petting zoo by touch, from the menus to the end: the big portion dropped on the small animal
// goes back and the big animal sulks, then each portion is dragged to the mouth of its size, turn after turn, until
// four foods are eaten and the game ends. Leaving in the middle leaves no animal, no portion and no sound behind.
// Pictures before and during play at each size when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "SizedPlaythrough.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "games/minigames/SizeSortingCharacter.h"
#include "games/minigames/SizeSortingGameManager.h"

namespace playtest {
namespace sizesortingtest {
namespace {

using BexaBase::GameUtils::Draggable;
using MiniGames::SizeSortingCharacter;
using MiniGames::SizeSortingGameManager;

class SizeSorting : public SizedPlaythrough {
protected:
    static SizeSortingGameManager* Manager() {
        return engine::World::Current().FindComponent<SizeSortingGameManager>();
    }
    static int Eaten() {
        auto* counter = engine::World::Current().FindComponent<BexaBase::GameUtils::Counter>();
        return counter ? counter->currValue : -1;
    }
    /// The portion of this size on the bench that takes a finger now, or none.
    static Draggable* Portion(const std::string& size) {
        for (auto* d : engine::World::Current().FindComponents<Draggable>())
            if (d->isDraggable && d->tagToCompare == size && d->GetObject().ActiveInHierarchy()) return d;
        return nullptr;
    }
    /// Where the character's mouth is on the screen.
    static std::string MouthOf(const SizeSortingCharacter& c) { return At(c.FeedContainer()->GetObject()); }
    /// Until the characters are in place and both portions have come up.
    bool TurnReady() {
        for (double waited = 0; waited < 10; waited += 0.1) {
            auto* m = Manager();
            if (m && m->LeftCharacter() && m->RightCharacter() && Portion("big") && Portion("small") &&
                std::abs(m->LeftCharacter()->GetTransform().LocalPosition().y) < 0.01f &&
                std::abs(m->RightCharacter()->GetTransform().LocalPosition().y) < 0.01f)
                return true;
            Driver().Wait(0.1);
        }
        return false;
    }
    static bool Sulking(const SizeSortingCharacter& c) {
        auto* a = c.GetObject().GetComponent<engine::Animator>();
        return a && (a->IsPlaying("Sad") || a->IsPlaying("Angry"));
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("SizeSorting")) << Output();
        ASSERT_TRUE(Driver().Until("object", "Zoo(Clone)")) << Output();
    }
};

TEST_P(SizeSorting, EachPortionGoesToTheAnimalOfItsSizeUntilFourFoodsAreEaten) {
    OpenGame();
    ASSERT_TRUE(TurnReady()) << Output();
    Shot("size-sorting-start");
    // A wrong drop first: the big portion on the small animal's mouth goes back, and the big animal sulks.
    Draggable* big = Portion("big");
    const glm::vec3 home = big->GetTransform().Position();
    const size_t before = lines_.size();
    ASSERT_TRUE(Driver().Drag(At(big->GetObject()), MouthOf(*Manager()->RightCharacter()), 0.6)) << Output();
    Driver().Wait(0.3);
    EXPECT_TRUE(Sulking(*Manager()->LeftCharacter())) << "the big animal sulks";
    EXPECT_TRUE(Saw("sound wrong", before));
    Driver().Wait(1.2);
    EXPECT_EQ(0, Eaten()) << "a wrong drop costs nothing";
    EXPECT_NEAR(home.x, big->GetTransform().Position().x, 0.05f) << "it went back to its place";
    EXPECT_NEAR(home.y, big->GetTransform().Position().y, 0.05f);

    // Then each portion to its own mouth, turn after turn; the big and small places swap every turn.
    std::vector<float> bigPlaces;
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(TurnReady()) << "turn " << turn << Output();
        bigPlaces.push_back(Portion("big")->GetTransform().Position().x);
        for (const char* size : {"big", "small"}) {
            Draggable* portion = Portion(size);
            ASSERT_TRUE(portion) << size;
            SizeSortingCharacter* eater =
                std::string(size) == "big" ? Manager()->LeftCharacter() : Manager()->RightCharacter();
            const int eaten = Eaten();
            ASSERT_TRUE(Driver().Drag(At(portion->GetObject()), MouthOf(*eater), 0.6)) << Output();
            Driver().Wait(0.5);
            EXPECT_EQ(eaten + 1, Eaten()) << size << " in turn " << turn;
            EXPECT_FALSE(portion->isDraggable) << "an eaten portion is not dragged again";
            if (turn == 1 && std::string(size) == "big") Shot("size-sorting-play");
        }
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_EQ(8, Eaten());
    EXPECT_EQ(1, std::count_if(lines_.begin(), lines_.end(),
                               [](const std::string& l) { return l.find("Game Ended") != std::string::npos; }));
    EXPECT_TRUE(Saw("sound munch")) << "fruit munches";
    EXPECT_TRUE(Saw("sound chomp")) << "bread and carrots chomp";
    ASSERT_EQ(4u, bigPlaces.size());
    EXPECT_NE(bigPlaces[0] < 0, bigPlaces[1] < 0) << "the places swap every turn";
    EXPECT_EQ(bigPlaces[0] < 0, bigPlaces[2] < 0);
}

TEST_P(SizeSorting, LeavingInTheMiddleLeavesNoAnimalNoPortionAndNoSound) {
    OpenGame();
    ASSERT_TRUE(TurnReady()) << Output();
    ASSERT_TRUE(Driver().Drag(At(Portion("big")->GetObject()), MouthOf(*Manager()->LeftCharacter()), 0.6)) << Output();
    Driver().Wait(0.2);
    LeaveGame();
    EXPECT_EQ(nullptr, Manager());
    EXPECT_TRUE(engine::World::Current().FindComponents<SizeSortingCharacter>().empty());
    for (auto* d : engine::World::Current().FindComponents<Draggable>())
        EXPECT_TRUE(d->tagToCompare != "big" && d->tagToCompare != "small") << "a portion is left behind";
    auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a zoo sound still plays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, SizeSorting, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace sizesortingtest
}  // namespace playtest
