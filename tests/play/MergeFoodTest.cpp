// The bakery's worktop by touch, from the menus to the end: a bake dropped on another kind slides back, and bakes
// dragged two by two onto their like make the next bake up, from a sheaf of wheat to two birthday cakes, which end
// the game. Leaving in the middle leaves no bake and no sound behind. Pictures before and during play at each size
// when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "SizedPlaythrough.h"
#include "engine/scene/World.h"
#include "games/minigames/MergeObject.h"
#include "games/minigames/MergeObjectSpawner.h"
#include "games/minigames/MergingGameManager.h"

namespace playtest {
namespace mergefoodtest {
namespace {

using MiniGames::MergeObject;

class MergeFood : public SizedPlaythrough {
protected:
    /// The bakes that can be dragged now, in creation order.
    static std::vector<MergeObject*> Idle() {
        std::vector<MergeObject*> out;
        for (auto& [piece, level] : MiniGames::MergeObjectSpawner::MergeObjectsDictionary)
            if (piece && piece->GetObject().ActiveInHierarchy() && !piece->Merging() && piece->_draggable &&
                piece->_draggable->isDraggable)
                out.push_back(piece.TryGet());
        return out;
    }
    /// Two idle bakes of one level, the highest there is, or none.
    static std::pair<MergeObject*, MergeObject*> Pair() {
        std::pair<MergeObject*, MergeObject*> best{nullptr, nullptr};
        auto idle = Idle();
        for (size_t i = 0; i < idle.size(); ++i)
            for (size_t j = i + 1; j < idle.size(); ++j)
                if (idle[i]->Level() == idle[j]->Level() && (!best.first || idle[i]->Level() > best.first->Level()))
                    best = {idle[i], idle[j]};
        return best;
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("MergeFood")) << Output();
        ASSERT_TRUE(Driver().Until("object", "Board")) << Output();
        Driver().Wait(1.5);
    }
};

TEST_P(MergeFood, BakesMergedTwoByTwoUpToTheBirthdayCakeEndTheGame) {
    OpenGame();
    Shot("merge-food-start");
    // A drop on another kind only slides back.
    auto idle = Idle();
    ASSERT_GE(idle.size(), 2u);
    MergeObject* a = idle[0];
    MergeObject* other = nullptr;
    for (auto* p : idle)
        if (p->Level() != a->Level()) other = p;
    ASSERT_TRUE(other);
    const int before = other->Level();
    ASSERT_TRUE(Driver().Drag(At(a->GetObject()), At(other->GetObject()), 0.6)) << Output();
    Driver().Wait(1);
    EXPECT_EQ(before, other->Level());
    int merges = 0;
    for (double waited = 0; waited < 400 && !Saw("Sequence Over"); waited += 0.9) {
        auto [from, to] = Pair();
        if (from && to) {
            if (++merges == 4) Shot("merge-food-play");
            ASSERT_TRUE(Driver().Drag(At(from->GetObject()), At(to->GetObject()), 0.5)) << Output();
        }
        Driver().Wait(0.9);
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    EXPECT_GT(merges, 5);
    EXPECT_TRUE(Saw("sound pop"));
}

TEST_P(MergeFood, LeavingInTheMiddleLeavesNoBakeAndNoSound) {
    OpenGame();
    auto [from, to] = Pair();
    ASSERT_TRUE(from && to);
    ASSERT_TRUE(Driver().Press(At(from->GetObject()))) << Output();
    ASSERT_TRUE(Driver().Move("0.5,0.5", 0.3)) << Output();
    Driver().Back();
    Driver().Wait(0.8);
    ASSERT_TRUE(Driver().Release());
    ConfirmLeave();
    EXPECT_TRUE(engine::World::Current().FindComponents<MergeObject>().empty());
    EXPECT_TRUE(MiniGames::MergeObjectSpawner::SpawnPoints.empty());
    EXPECT_EQ(0, MiniGames::MergingGameManager::CurrentLevel);
    auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a worktop sound still plays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MergeFood, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace mergefoodtest
}  // namespace playtest
