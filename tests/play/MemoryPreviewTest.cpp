// Memory at the ice-cream parlour by touch, from the menus to the end: every card opens face up, shakes and turns
// face down again two seconds later, a card touched meanwhile stays as it is, a wrong pair turns back, and the six
// pairs end the game. Leaving while the cards are shown leaves no card and no sound behind. Pictures before and
// during play at 4:3 and 20:9 when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BexaBase/GameTemplates/MemoryMatch/MemoryCard.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "SizedPlaythrough.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace playtest {
namespace memorypreviewtest {
namespace {

using BexaBase::GameTemplates::MemoryMatch::MemoryCard;

const Size kMemoryPreviewSizes[] = {{"4x3", {1024, 768}}, {"20x9", {2400, 1080}}};

class MemoryPreview : public SizedPlaythrough {
protected:
    /// The cards on the table by their treat, once the board is laid.
    std::map<std::string, std::vector<engine::Handle<MemoryCard>>> Cards() {
        std::map<std::string, std::vector<engine::Handle<MemoryCard>>> byFace;
        if (engine::Object* board = engine::World::Current().Find("Board"))
            for (engine::Object* o : board->GetTransform().ChildObjects())
                if (auto* card = o->GetComponent<MemoryCard>()) byFace[card->TagToCompare].emplace_back(card);
        return byFace;
    }
    static int FaceUp(const std::map<std::string, std::vector<engine::Handle<MemoryCard>>>& cards) {
        int up = 0;
        for (auto& [face, list] : cards)
            for (auto& card : list) up += !card->IsFaceDown();
        return up;
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("MemoryPreview")) << Output();
        ASSERT_TRUE(Driver().Until("object", "Board")) << Output();
    }
};

TEST_P(MemoryPreview, EveryCardIsShownThenTurnedAndTheSixPairsAreFound) {
    ASSERT_NO_FATAL_FAILURE(OpenGame());
    auto cards = Cards();
    ASSERT_EQ(6u, cards.size());
    auto turning = [&] {
        for (auto& [face, list] : cards)
            for (auto& card : list)
                if (card->IsTurning()) return true;
        return false;
    };
    for (double t = 0; t < 5 && (FaceUp(cards) < 12 || turning()); t += 0.1) Driver().Wait(0.1);
    ASSERT_EQ(12, FaceUp(cards)) << "every card opens face up";
    ASSERT_FALSE(turning());
    Shot("memory-preview-start");
    // A touch on a shown card changes nothing: it goes down with the others.
    auto& touched = cards.begin()->second[0];
    ASSERT_TRUE(Driver().Tap(At(touched->GetObject()))) << Output();
    EXPECT_FALSE(touched->IsFaceDown());
    Driver().Wait(3.5);
    EXPECT_EQ(0, FaceUp(cards)) << "after two seconds each shakes and turns face down\n" << Output();
    auto tap = [&](const engine::Handle<MemoryCard>& card) {
        ASSERT_TRUE(Driver().Tap(At(card->GetObject()))) << Output();
        Driver().Wait(0.9);
    };
    // Two that differ: they shake and turn back, and nothing is lost.
    auto first = cards.begin(), second = std::next(first);
    tap(first->second[0]);
    tap(second->second[0]);
    Driver().Wait(1.5);
    EXPECT_EQ(0, FaceUp(cards));
    int pair = 0;
    for (auto& [face, list] : cards) {
        ASSERT_EQ(2u, list.size()) << face;
        tap(list[0]);
        tap(list[1]);
        EXPECT_TRUE(list[0]->HasLockedIn && list[1]->HasLockedIn) << face;
        if (++pair == 3) Shot("memory-preview-play");
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(MemoryPreview, LeavingWhileTheCardsAreShownLeavesNothingBehind) {
    ASSERT_NO_FATAL_FAILURE(OpenGame());
    Driver().Wait(1);
    LeaveGame();
    Driver().Wait(3);
    EXPECT_TRUE(engine::World::Current().FindComponents<MemoryCard>().empty());
    auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
    ASSERT_TRUE(audio);
    EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a card's sound still plays";
}

INSTANTIATE_TEST_SUITE_P(Sizes, MemoryPreview, ::testing::ValuesIn(kMemoryPreviewSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace memorypreviewtest
}  // namespace playtest
