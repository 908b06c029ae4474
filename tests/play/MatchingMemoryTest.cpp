// The matching and memory games by touch, from the menus to their end, each with a wrong move on the way that costs
// nothing; pictures of each before and during play at 4:3 and 20:9 when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "BexaBase/GameTemplates/Matching/MatchingMiniGame.h"
#include "BexaBase/GameTemplates/MemoryMatch/MemoryCard.h"
#include "SizedPlaythrough.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace matchingmemorytest {
namespace {

using BexaBase::GameTemplates::Matching::MatchingMiniGame;
using BexaBase::GameTemplates::MemoryMatch::MemoryCard;

const Size kMatchingMemorySizes[] = {{"4x3", {1024, 768}}, {"20x9", {2400, 1080}}};

class MatchingMemory : public SizedPlaythrough {
protected:
    int MatchesLogged() const {
        int n = 0;
        for (auto& l : lines_) n += l.find("Found matching connector") != std::string::npos;
        return n;
    }
    /// One round: a wrong line first, then each box of the left column to its partner, who shares its row.
    void PlayMatchingRound(const std::string& shotName) {
        ASSERT_TRUE(Driver().Until("object", "Left 1")) << Output();
        Driver().Wait(2.5);  // the pictures fade in
        auto manager = MatchingMiniGame::Instance();
        ASSERT_TRUE(manager && manager->AllDataLoaded);
        ASSERT_EQ(4, manager->TotalNumberOfPairs);
        const int before = MatchesLogged();
        if (!shotName.empty()) Shot(shotName + "-start");
        const auto& left = manager->leftColumnTransforms;
        const auto& right = manager->rightColumnTransforms;
        ASSERT_TRUE(Driver().Drag(At(*left[0]), At(*right[1]), 0.8)) << Output();  // not its partner
        Driver().Wait(0.5);
        EXPECT_EQ(before, MatchesLogged());
        for (size_t row = 0; row < left.size(); ++row) {
            ASSERT_TRUE(Driver().Drag(At(*left[row]), At(*right[row]), 0.8)) << Output();
            Driver().Wait(0.4);
            if (row == 1 && !shotName.empty()) Shot(shotName + "-play");
        }
        EXPECT_EQ(before + 4, MatchesLogged());
    }
};

TEST_P(MatchingMemory, MatchPairsTwoRoundsOfAnimalsToTheirFood) {
    ASSERT_TRUE(Driver().Open("MatchPairs")) << Output();
    PlayMatchingRound("match-pairs");
    ASSERT_TRUE(Driver().Until("log", "Not saving index 1")) << Output();
    Driver().Wait(1.5);
    PlayMatchingRound("");  // the second round finds its own manager
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(MatchingMemory, MatchSameTreatsAcrossThePicnicBlanket) {
    ASSERT_TRUE(Driver().Open("MatchSame")) << Output();
    PlayMatchingRound("match-same");
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(MatchingMemory, MemoryMatchAllSixPastryPairs) {
    ASSERT_TRUE(Driver().Open("MemoryMatch")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Board")) << Output();
    Driver().Wait(1);
    Shot("memory-start");
    std::map<std::string, std::vector<engine::Handle<MemoryCard>>> byFace;
    for (engine::Object* o : engine::World::Current().Find("Board")->GetTransform().ChildObjects())
        if (auto* card = o->GetComponent<MemoryCard>()) byFace[card->TagToCompare].emplace_back(card);
    ASSERT_EQ(6u, byFace.size());
    auto tap = [&](const engine::Handle<MemoryCard>& card) {
        ASSERT_TRUE(Driver().Tap(At(card->GetObject()))) << Output();
        Driver().Wait(0.9);
    };
    // Two that differ: they shake and turn back, and nothing is lost.
    auto first = byFace.begin(), second = std::next(first);
    tap(first->second[0]);
    tap(second->second[0]);
    Driver().Wait(1.5);
    EXPECT_TRUE(first->second[0]->IsFaceDown() && second->second[0]->IsFaceDown());
    int pair = 0;
    for (auto& [face, cards] : byFace) {
        ASSERT_EQ(2u, cards.size()) << face;
        tap(cards[0]);
        tap(cards[1]);
        EXPECT_TRUE(cards[0]->HasLockedIn) << face;
        if (++pair == 3) Shot("memory-play");
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchingMemory, ::testing::ValuesIn(kMatchingMemorySizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace matchingmemorytest
}  // namespace playtest
