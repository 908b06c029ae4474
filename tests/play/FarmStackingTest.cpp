// The stacking farm by touch, from the menus to the end: a tap on the lane and a walk onto the drop zone with empty
// arms move nothing, then the farmer is walked with the stick to the ready crops, an armful at a time, and back to
// the drop zone, where the pile goes onto the waiting tractor; full tractors drive off while the next comes, and
// three of them end the game. The farmer stays in the field, pushed hard against each of its edges, and walks
// straight off again. Ten minutes of mashing keep the tractors coming and make nothing beyond the game's pools.
// Leaving mid-harvest leaves nothing behind and no sound. Pictures before and during play when GILVO_PICTURES names
// a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "BexaBase/GameUtils/Counter.h"
#include "Cook3DPlay.h"
#include "FarmPlaythrough.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/ItemField.h"
#include "games/farm_sorting/ObjectPool.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_stacking/StackingGameManager.h"

namespace playtest {
namespace farmstackingtest {
namespace {

using namespace SortingGame;
using StackingGame::StackingGameManager;

const std::vector<std::string> kGameObjects{"Farmer", "Fields", "Drop Zone", "Tractor", "Pool", "Hint Hand"};
const char* const kFields[] = {"Fields/Left", "Fields/Middle", "Fields/Right"};
// The farmer's area, as the scene gives it, less its capsule's radius.
constexpr float kLeft = -10.0f, kRight = 10.0f, kNear = -3.5f, kFar = 2.5f;

int CountObjects(const engine::Object& o) {
    int n = 1;
    for (const engine::Object* child : o.GetTransform().ChildObjects()) n += CountObjects(*child);
    return n;
}

class FarmStackingPlay : public FarmPlaythrough {
protected:
    FarmStackingPlay() : FarmPlaythrough("FarmStacking") {}
    PlayerHands& Hands() const { return *Get("Farmer").GetComponent<PlayerHands>(); }
    /// Tractors filled so far.
    int Filled() const { return World().Find(scene_)->GetComponent<BexaBase::GameUtils::Counter>()->currValue; }
    StackingGameManager& Game() const { return *Get("Game").GetComponent<StackingGameManager>(); }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("FarmStacking")) << Output();
        Driver().Wait(2.5);
    }
    /// The ready crop nearest the farmer, if any.
    const ItemStateManager* NearestReady() const {
        const ItemStateManager* best = nullptr;
        for (const char* field : kFields)
            for (const auto& crop : Get(field).GetComponent<ItemField>()->Crops())
                if (crop->IsReady() && (!best || glm::distance(crop->GetTransform().Position(), Farmer()) <
                                                     glm::distance(best->GetTransform().Position(), Farmer())))
                    best = &crop.Get();
        return best;
    }
    void WaitForCrops() {
        for (int i = 0; i < 100 && !NearestReady(); ++i) Driver().Wait(0.1);
        ASSERT_TRUE(NearestReady()) << "the beds never grew";
    }
    /// Every object of the game's scene, less the pieces of the tractors' smoke, which a tractor makes the first
    /// time it comes.
    int Objects() const {
        int n = 0;
        for (const auto& root : World().FindScene("FarmStacking")->Roots()) n += CountObjects(*root);
        for (const auto& tractor : Get("Pool").GetComponent<ObjectPool>()->PoolDictionary().at("Collector"))
            for (const engine::Object* part : tractor->GetTransform().ChildObjects())
                if (part->Name() == "Smoke") n -= CountObjects(*part) - 1;
        return n;
    }
    void ExpectInField() {
        EXPECT_GE(lo_.x, kLeft - 1e-3f);
        EXPECT_LE(hi_.x, kRight + 1e-3f);
        EXPECT_GE(lo_.z, kNear - 1e-3f);
        EXPECT_LE(hi_.z, kFar + 1e-3f) << "never onto the lane";
    }
    /// An armful by touch, crops walked into until the arms are full, taken to the drop zone and left there until
    /// the pile has gone onto the tractors.
    void Trip(const std::function<void()>& carrying = {}) {
        WaitForCrops();
        while (!Hands().isStackFull()) {
            const ItemStateManager* crop = NearestReady();
            if (!crop) break;
            WalkTo(crop->GetTransform().Position(), 0.3f);
            Driver().Wait(0.3);
            EXPECT_TRUE(crop->IsHarvested()) << "cut as the farmer walked in";
        }
        Driver().Wait(0.8);
        // Two pieces a crop; a crop brushed on the way to another is cut too, so an armful may hold a little more.
        EXPECT_EQ(0u, Hands().GetCollectedItems().size() % 2) << "two pieces a crop";
        if (carrying) carrying();
        WalkTo(Get("Drop Zone").GetTransform().Position(), 0.4f);
        for (int i = 0; i < 100 && !Hands().GetCollectedItems().empty() && Filled() < 3; ++i) Driver().Wait(0.1);
    }
};

TEST_P(FarmStackingPlay, CarryArmfulsToTheTractorsUntilThreeAreFull) {
    OpenGame();
    Shot("farm-stacking-start");
    const glm::vec3 zone = Get("Drop Zone").GetTransform().Position();
    ASSERT_TRUE(Driver().Tap(Point({engine::Screen::Width() * 0.75f, 900}))) << Output();  // the lane
    WalkTo(zone, 0.4f);                                                                    // nothing to give yet
    EXPECT_TRUE(Hands().GetCollectedItems().empty());

    bool pictured = false, fullPictured = false;
    int trips = 0;
    while (Filled() < 3 && trips < 12) {
        SCOPED_TRACE(trips);
        const size_t before = lines_.size();
        Trip([&] {
            EXPECT_GE(Hands().GetCollectedItems().size(), 6u) << "an armful";
            if (!pictured) Shot("farm-stacking-carrying");
        });
        if (Filled() == 3) break;
        EXPECT_TRUE(Hands().GetCollectedItems().empty()) << "the whole armful went onto the tractors";
        EXPECT_TRUE(Saw("] sound into_cart", before)) << Output();
        if (!pictured) Shot("farm-stacking-loading");
        pictured = true;
        ++trips;
        if (Filled() == 2 && !fullPictured) {
            Driver().Wait(1);
            Shot("farm-stacking-full");
            fullPictured = true;
        }
    }
    EXPECT_LE(trips, 6) << "three tractors of twelve pieces, six or more at a time";
    Driver().Wait(1);
    Shot("farm-stacking-end");
    EXPECT_TRUE(Saw("] sound cut") && Saw("] sound into_cart") && Saw("] sound putter") && Saw("] sound honk"))
        << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    ExpectInField();
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(FarmStackingPlay, PushedAgainstEachEdgeTheFarmerStaysInTheFieldAndWalksStraightOff) {
    OpenGame();
    // Screen axes: right is +x, up the screen is +z, away from the camera.
    for (glm::vec2 out : {glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(-1, 0), glm::vec2(0, -1), glm::vec2(1, 1)}) {
        SCOPED_TRACE(fmt::format("{},{}", out.x, out.y));
        Push(out, 5);
        const glm::vec3 edge = Farmer();
        const float along = out.x != 0 && out.y != 0 ? 0.5f : 0;
        EXPECT_TRUE(edge.x <= kLeft + 0.05f || edge.x >= kRight - 0.05f || edge.z <= kNear + 0.05f ||
                    edge.z >= kFar - 0.05f || along > 0)
            << "it reached the edge";
        // Along the edge, sideways, it slides rather than stopping.
        if (out.x == 0) {
            Push({1, out.y}, 0.5);
            EXPECT_GT(Farmer().x - edge.x, 0.8f) << "slides along the edge";
        }
        Push(-out, 0.6);
        EXPECT_GT(glm::distance(Farmer(), edge), 1.0f) << "walks straight off the edge";
    }
    ExpectInField();
}

TEST_P(FarmStackingPlay, TenMinutesOfMashingKeepTractorsComingAndMakeNothingBeyondThePools) {
    // The monkey mashes for ten minutes or to the game's end; once a minute the farmer carries an armful to the
    // tractor between its touches, so tractors fill, leave and come again all through the mashing.
    OpenGame();
    const int start = Objects();
    double since = 0, longest = 0;  // seconds without a tractor coming or waiting
    int checks = 0;
    for (int round = 0; round < 300 && Filled() < 3; ++round) {
        Driver().Monkey(2, true);
        ASSERT_TRUE(World().FindScene("FarmStacking")) << "the monkey stays in the game";
        if (round % 30 == 29) Trip();
        EXPECT_LE(Objects(), start) << Output();
        ++checks;
        const StackingGame::Collector* tractor = Game().GetCurrentCollector();
        const auto* states = tractor ? tractor->GetObject().GetComponent<CollectorStateManager>() : nullptr;
        const bool coming = states && tractor->GetObject().ActiveSelf() && !states->IsLeaving();
        since = coming ? 0 : since + 2;
        longest = std::max(longest, since);
    }
    EXPECT_GT(checks, 100);
    EXPECT_GE(Filled(), 2) << "tractors came, filled and left";
    EXPECT_LE(longest, 4) << "a full tractor is followed by the next within moments";
}

TEST_P(FarmStackingPlay, LeavingMidHarvestLeavesNothingBehind) {
    OpenGame();
    WaitForCrops();
    WalkTo(NearestReady()->GetTransform().Position(), 0.3f);
    LeaveGame();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, FarmStackingPlay,
                         ::testing::Values(Size{"4x3", {1024, 768}}, Size{"20x9", {2000, 900}}),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace farmstackingtest
}  // namespace playtest
