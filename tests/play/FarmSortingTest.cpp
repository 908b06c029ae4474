// The sorting farm by touch, from the menus to the end: a tap on the barn and a walk onto the empty loading place
// move nothing, then the farmer is walked with the stick through each bed, crop by crop, and back to the loading
// place, where the pieces go into the cart of their colour; three full carts send the train off and end the game.
// The farmer stays on the farm all the while. Leaving mid-harvest leaves nothing behind and no sound. Pictures
// before and during play when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Cook3DPlay.h"
#include "FarmPlaythrough.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRect.h"
#include "games/farm_sorting/Collector.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/ItemField.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_sorting/SortingGameManager.h"

namespace playtest {
namespace farmsortingtest {
namespace {

using namespace SortingGame;

const std::vector<std::string> kGameObjects{"Farmer", "Fields", "Loading Place", "Train", "Pool", "Hint Hand"};

class FarmSortingPlay : public FarmPlaythrough {
protected:
    FarmSortingPlay() : FarmPlaythrough("FarmSorting") {}
    PlayerHands& Hands() const { return *Get("Farmer").GetComponent<PlayerHands>(); }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("FarmSorting")) << Output();
        Driver().Wait(2.5);
    }
    /// Until every bed stands ready.
    void WaitForCrops() {
        for (int i = 0; i < 100; ++i) {
            bool ready = true;
            for (const char* bed : {"Fields/Left", "Fields/Middle", "Fields/Right"})
                for (const auto& crop : Get(bed).GetComponent<ItemField>()->Crops()) ready = ready && crop->IsReady();
            if (ready) return;
            Driver().Wait(0.1);
        }
        FAIL() << "the beds never grew";
    }
};

TEST_P(FarmSortingPlay, WalkTheFarmerThroughEachBedAndToTheTrainUntilItsCartsAreFull) {
    OpenGame();
    Shot("farm-sorting-start");
    const glm::vec3 pad = Get("Loading Place").GetTransform().Position();
    ASSERT_TRUE(Driver().Tap(Point({engine::Screen::Width() * 0.5f, 900}))) << Output();  // the barn
    const size_t beforeWalk = lines_.size();
    WalkTo(pad, 0.4f);  // nothing in the arms yet
    EXPECT_TRUE(Hands().GetCollectedItems().empty());
    EXPECT_TRUE(Saw("] sound tap", beforeWalk)) << "the thumb landing on the stick answers\n" << Output();

    auto* game = Get("Game").GetComponent<SortingGameManager>();
    WaitForCrops();
    for (const char* bed : {"Fields/Left", "Fields/Middle", "Fields/Right"}) {
        SCOPED_TRACE(bed);
        auto* field = Get(bed).GetComponent<ItemField>();
        for (const auto& crop : field->Crops()) {
            const glm::vec3 at = crop->GetTransform().Position();
            WalkTo(at, 0.3f);
            Driver().Wait(0.3);
            EXPECT_TRUE(crop->IsHarvested()) << "cut as the farmer walked in";
        }
        Driver().Wait(1);
        EXPECT_EQ(6u, Hands().GetCollectedItems().size());
        if (std::string(bed) == "Fields/Left") Shot("farm-sorting-carrying");
        WalkTo(pad, 0.4f);
        for (int i = 0; i < 40 && !Hands().GetCollectedItems().empty(); ++i) Driver().Wait(0.1);
        EXPECT_TRUE(Hands().GetCollectedItems().empty()) << "every piece went into its cart";
        Collector* train = game->GetCurrentCollector();
        ASSERT_TRUE(train);
        const std::string code = field->Group()->ClassificationCode;
        for (auto& cart : train->Containers())
            EXPECT_TRUE(cart.GetClassificationCode() != code || cart.IsFull()) << code;
    }
    EXPECT_TRUE(Saw("trainFull")) << Output();
    Driver().Wait(0.5);
    Shot("farm-sorting-full");
    EXPECT_TRUE(Saw("] sound cut") && Saw("] sound into_cart")) << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_GT(lo_.x, -11.f);
    EXPECT_LT(hi_.x, 11.f);
    EXPECT_GT(lo_.z, -5.7f);
    EXPECT_LT(hi_.z, 3.9f) << "never onto the track";
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(FarmSortingPlay, LeavingMidHarvestLeavesNothingBehind) {
    OpenGame();
    WaitForCrops();
    const auto* field = Get("Fields/Middle").GetComponent<ItemField>();
    WalkTo(field->Crops()[4]->GetTransform().Position(), 0.3f);
    LeaveGame();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, FarmSortingPlay, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace farmsortingtest
}  // namespace playtest
