// Picnic in the back garden by touch, from the menus to the end: the food the monster does not want, dropped on its
// mouth, goes back and the monster is sad; then the wished-for pieces of each little game are dragged to its mouth,
// three little games in turn, another monster for each, until the game ends. Leaving in the middle leaves no little
// game, no monster and no sound behind. Pictures before and during play at each size when GILVO_PICTURES names a
// folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "SizedPlaythrough.h"
#include "engine/animation/Animator.h"
#include "engine/scene/World.h"
#include "games/minigames/ChompingMonsterCharacterController.h"
#include "games/minigames/ChompingMonsterGameManager.h"
#include "games/minigames/ChompingMonsterObject.h"

namespace playtest {
namespace chompingmonstertest {
namespace {

using BexaBase::GameUtils::Container;
using BexaBase::GameUtils::Draggable;
using MiniGames::ChompingMonsterCharacterController;
using MiniGames::ChompingMonsterGameManager;
using MiniGames::ChompingMonsterObject;

class ChompingMonster : public SizedPlaythrough {
protected:
    static ChompingMonsterGameManager* Manager() {
        return engine::World::Current().FindComponent<ChompingMonsterGameManager>();
    }
    /// A piece of the little game on the blanket with this tag that takes a finger, or none.
    static Draggable* Piece(const std::string& tag) {
        auto* game = Manager() ? Manager()->CurrentGame() : nullptr;
        if (!game) return nullptr;
        for (auto* d : game->GetObject().GetComponentsInChildren<Draggable>())
            if (d->isDraggable && d->tagToCompare == tag && d->GetTransform().LocalScale().x > 0.1f) return d;
        return nullptr;
    }
    static std::string Mouth() {
        return At(Manager()->CurrentCharacter()->GetObject().GetComponentInChildren<Container>()->GetObject());
    }
    static int Games() {
        auto* blanket = engine::World::Current().Find("Blanket(Clone)");
        auto* counter = blanket ? blanket->GetComponent<BexaBase::GameUtils::Counter>() : nullptr;
        return counter ? counter->currValue : -1;
    }
    static bool Sulking() {
        auto* a = Manager()->CurrentCharacter()->GetObject().GetComponent<engine::Animator>();
        return a && (a->IsPlaying("Sad") || a->IsPlaying("Angry"));
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("ChompingMonster")) << Output();
        ASSERT_TRUE(Driver().Until("object", "Blanket(Clone)")) << Output();
        Driver().Wait(1);
    }
};

TEST_P(ChompingMonster, TheWishedForFoodGoesToTheMonsterLittleGameAfterLittleGame) {
    OpenGame();
    Shot("chomping-monster-start");
    // A wrong drop first: the food the monster does not want goes back, and it is sad.
    Draggable* odd = Piece("yuck");
    ASSERT_TRUE(odd);
    const glm::vec3 home = odd->GetTransform().Position();
    const size_t before = lines_.size();
    ASSERT_TRUE(Driver().Drag(At(odd->GetObject()), Mouth(), 0.6)) << Output();
    Driver().Wait(0.3);
    EXPECT_TRUE(Sulking()) << "the monster is sad";
    EXPECT_TRUE(Saw("sound wrong", before));
    Driver().Wait(1.2);
    EXPECT_NEAR(home.x, odd->GetTransform().Position().x, 0.05f) << "it went back";
    EXPECT_EQ(0, Games());

    std::set<const ChompingMonsterObject*> games;
    int fed = 0;
    for (double waited = 0; waited < 90 && !Saw("Sequence Over"); waited += 0.1) {
        if (Manager() && Manager()->CurrentGame()) games.insert(Manager()->CurrentGame());
        if (Draggable* piece = Piece("yum")) {
            ASSERT_TRUE(Driver().Drag(At(piece->GetObject()), Mouth(), 0.6)) << Output();
            Driver().Wait(0.4);
            EXPECT_FALSE(piece->isDraggable) << "an eaten piece is not dragged again";
            if (++fed == 4) Shot("chomping-monster-play");
        }
        Driver().Wait(0.1);
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_EQ(9, fed) << "three pieces in each of three little games";
    EXPECT_GE(games.size(), 3u);
    EXPECT_TRUE(Saw("sound chomp"));
    EXPECT_EQ(1, std::count_if(lines_.begin(), lines_.end(),
                               [](const std::string& l) { return l.find("Game Ended") != std::string::npos; }));
}

TEST_P(ChompingMonster, LeavingInTheMiddleLeavesNoLittleGameNoMonsterAndNoSound) {
    OpenGame();
    ASSERT_TRUE(Piece("yum"));
    ASSERT_TRUE(Driver().Drag(At(Piece("yum")->GetObject()), Mouth(), 0.6)) << Output();
    Driver().Wait(0.2);
    LeaveGame();
    EXPECT_EQ(nullptr, Manager());
    EXPECT_TRUE(engine::World::Current().FindComponents<ChompingMonsterObject>().empty());
    EXPECT_TRUE(engine::World::Current().FindComponents<ChompingMonsterCharacterController>().empty());
    auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a garden sound still plays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ChompingMonster, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace chompingmonstertest
}  // namespace playtest
