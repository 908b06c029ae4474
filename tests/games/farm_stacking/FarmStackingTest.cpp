// The stacking farm's parts: a tractor piles pieces in its sections and leaves when the last is full, the drop
// zone gives it a piece each physics step only while it loads, the game never hands out a tractor that is still
// driving off however quickly one fills, a field grows its kinds in turn once all its crops are cut, and the
// pool's idle hand-out.

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics3d/Collider.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "games/Families.h"
#include "games/farm_sorting/CollectorStateManager.h"
#include "games/farm_sorting/ItemField.h"
#include "games/farm_sorting/ItemStateManager.h"
#include "games/farm_sorting/ObjectPool.h"
#include "games/farm_sorting/PlayerControler.h"
#include "games/farm_sorting/PlayerHands.h"
#include "games/farm_stacking/Collector.h"
#include "games/farm_stacking/DropPoint.h"
#include "games/farm_stacking/StackingGameManager.h"

namespace enginetest {
namespace farmstackingtest {
namespace {

using SortingGame::CollectorStateManager;
using SortingGame::ItemObject;
using SortingGame::ObjectPool;
using SortingGame::PlayerHands;
using namespace StackingGame;
// One frame here stands for one physics step: 50 of them make a second, and Stay calls the drop
// zone once in each.
constexpr double kStep = 0.02;
// Height from one piece to the next on the tractor, shared by the template piece and by the
// heights expected of it.
constexpr float kCart = 0.3f;

engine::Handle<engine::Transform> Of(engine::Object& o) { return engine::Handle<engine::Transform>(&o.GetTransform()); }

// Sets up the whole circle of a tractor: the game takes one from the pool, the drop zone is told
// of it and loads it, a full one leaves, and its leaving asks the game for the next.
class Stacking : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::farm_sorting::Register();
        games::farm_stacking::Register();
        engine::Object& piece = world_->CreateObject("Piece");
        piece.AddComponent<engine::render3d::MeshRenderer3D>();
        // Set on the template, so its copies bring the distance with them and Carry need not set
        // it.
        piece.AddComponent<ItemObject>().SetCartDistance(kCart);
        piece.SetActive(false);
        // A tractor of three sections of four, quick to come and to go.
        engine::Object& tractor = world_->CreateObject("Tractor");
        auto& collector = tractor.AddComponent<Collector>();
        for (const char* name : {"Front", "Middle", "Back"}) {
            Sections s;
            // The sections are filled in this order, Front first; with four pieces in each, twelve
            // fill the tractor.
            s.Point = Of(world_->CreateObject(name, &tractor.GetTransform()));
            collector.Sections.push_back(s);
        }
        auto& states = tractor.AddComponent<CollectorStateManager>();
        states._topSpeed = 100;
        states._standSeconds = 1;
        states._leaveSpeedDivisor = 2;
        // The tractor is only a template; the ones that drive are the two copies in the pool.
        tractor.SetActive(false);
        auto& pool = world_->CreateObject("Pool").AddComponent<ObjectPool>();
        pool.Pools = {{"StackItem", engine::Handle<engine::Object>(piece), 40},
                      {"Collector", engine::Handle<engine::Object>(tractor), 2}};

        farmer_ = &world_->CreateObject("Farmer");
        farmer_->AddComponent<SortingGame::PlayerControler>();
        hands_ = &farmer_->AddComponent<PlayerHands>();
        hands_->Hands = Of(world_->CreateObject("Hands", &farmer_->GetTransform()));
        // Far above the sixteen pieces that a test holds at most, so a full pile plays no part
        // here.
        hands_->_holdingLimit = 100;
        farmerCollider_ = &farmer_->AddComponent<engine::physics3d::BoxCollider>();

        game_ = &world_->CreateObject("Game").AddComponent<StackingGameManager>();
        game_->_CollectorSpwanLocation = Of(world_->CreateObject("Lane Start"));
        engine::Object& stop = world_->CreateObject("Lane Stop");
        stop.GetTransform().SetPosition({10, 0, 0});
        game_->_CollectorLoadPoint = Of(stop);
        drop_ = &world_->CreateObject("Drop Zone").AddComponent<DropPoint>();
        // The drop zone keeps to the tractor it was last told of, so it has to hear of every new
        // one.
        game_->OnNewCollectorSpwan.AddListener([this] { drop_->SetCollector(); });
        // This frame must come before the loop below, which reads the pool's copies by tag and
        // needs them to be there.
        Frames(1, kStep);
        // As the scene binds it: a tractor put back gives back its pieces.
        for (const auto& copy : pool.PoolDictionary().at("Collector")) {
            // The listeners go on the copies, not on the template. The pointer is captured by
            // value, as the loop's own variables are gone when the events fire.
            auto* c = copy->GetComponent<Collector>();
            copy->GetComponent<CollectorStateManager>()->OnCollectorReset.AddListener([c] { c->Reset(); });
            // A tractor that leaves calls for the next one, so a test starts the game once and the
            // tractors then follow each other.
            copy->GetComponent<CollectorStateManager>()->OnCollectorLeave.AddListener(
                [this] { game_->SpwanCollector(); });
            // Both counters add up over the two tractors, so they tell how often it happened in
            // all, not for one of them.
            c->OnFull.AddListener([this] { ++full_; });
            c->OnCollectingStart.AddListener([this] { ++runs_; });
        }
    }
    void Carry(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Object* piece =
                ObjectPool::instance()->SpwanFromPool("StackItem", {0, 0, 0}, glm::quat(1, 0, 0, 0));
            // An ASSERT in a helper ends only the helper; the test that called it goes on, with
            // fewer pieces in the hands.
            ASSERT_TRUE(piece);
            hands_->AddItem(*piece);
            Frames(1, kStep);
        }
        // 1.2 s for the last pieces to settle on the pile.
        Frames(60, kStep);
    }
    /// The farmer stands in the drop zone for `steps` physics steps.
    void Stay(int steps) {
        for (int i = 0; i < steps; ++i) {
            drop_->OnTriggerStay(*farmerCollider_);
            Frames(1, kStep);
        }
    }
    CollectorStateManager* States() const {
        // Follows whichever tractor the game names at the moment and is null before the first. A
        // test that wants to watch one tractor to its end has to keep its own pointer.
        Collector* c = game_->GetCurrentCollector();
        return c ? c->GetObject().GetComponent<CollectorStateManager>() : nullptr;
    }
    void UntilLoading() {
        // Gives up after 500 frames, ten seconds, so a tractor that does not arrive fails the test
        // instead of hanging it.
        for (int i = 0; i < 500 && !(States() && States()->IsLoading()); ++i) Frames(1, kStep);
        ASSERT_TRUE(States() && States()->IsLoading());
    }
    engine::Object* farmer_ = nullptr;
    PlayerHands* hands_ = nullptr;
    engine::physics3d::Collider* farmerCollider_ = nullptr;
    StackingGameManager* game_ = nullptr;
    DropPoint* drop_ = nullptr;
    int full_ = 0, runs_ = 0;
};

TEST_F(Stacking, ATractorPilesFourInEachSectionAndLeavesAfterTheTwelfthPieceOnlyWhileLoading) {
    int empty = 0, trigger = 0;
    drop_->OnPlayerHandsEmpty.AddListener([&] { ++empty; });
    drop_->OnTrigger.AddListener([&] { ++trigger; });
    // Walking in is a separate call from standing there: it raises the trigger event, and the
    // empty-hands event as well since nothing is carried yet.
    drop_->OnTriggerEnter(*farmerCollider_);
    EXPECT_EQ(1, trigger);
    EXPECT_EQ(1, empty) << "empty hands walking in";

    // Twelve to fill the tractor and two more to show what a full one refuses.
    Carry(14);
    Stay(10);
    EXPECT_EQ(14u, hands_->GetCollectedItems().size()) << "no tractor named yet";
    game_->StartGame();
    // 100 frames: the tractor has been named by now but has not reached its stop, so the next drop
    // must still be refused.
    Frames(int(2.0 / kStep), kStep);
    ASSERT_TRUE(States());
    EXPECT_FALSE(States()->IsLoading()) << "still on its way";
    Stay(1);
    EXPECT_EQ(14u, hands_->GetCollectedItems().size());
    UntilLoading();

    // Five steps take five of the fourteen pieces: four for the front section and one that has to
    // open the middle one.
    Stay(5);
    EXPECT_EQ(9u, hands_->GetCollectedItems().size()) << "one piece a physics step";
    // Five drops in five steps in a row count as one run. The 30 frames without a drop further
    // down are long enough to end it.
    EXPECT_EQ(1, runs_) << "a run of quick drops starts once";
    // Kept because the game will name another tractor before this one has driven off.
    Collector* tractor = game_->GetCurrentCollector();
    Frames(30, kStep);
    const auto& front = tractor->Sections[0].CollectedItems;
    ASSERT_EQ(4u, front.size());
    // Expected heights are 0, 0.3, 0.6 and 0.9.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(kCart * float(i), front[size_t(i)]->LocalPosition().y, 1e-4f);
    ASSERT_EQ(1u, tractor->Sections[1].CollectedItems.size());
    EXPECT_NEAR(0, tractor->Sections[1].CollectedItems[0]->LocalPosition().y, 1e-4f) << "the fifth opens the next";

    // 5 + 7 = 12, so the last of these steps fills the tractor and 14 - 12 = 2 pieces stay behind.
    Stay(7);
    EXPECT_EQ(2, runs_) << "after a pause the next drop starts a new run";
    EXPECT_EQ(1, full_);
    EXPECT_EQ(2u, hands_->GetCollectedItems().size()) << "twelve pieces fill it";
    // The game still names the full tractor at this moment, so these calls reach one that is
    // leaving and show that it refuses them.
    EXPECT_TRUE(States()->IsLeaving());
    Stay(3);
    EXPECT_EQ(2u, hands_->GetCollectedItems().size()) << "a leaving tractor takes nothing";
    EXPECT_GE(hands_->StackHeight(), 0.f);

    // Together with the three steps above this comes to just over five seconds since the leaving
    // began.
    Frames(int(5.2 / kStep), kStep);
    EXPECT_FALSE(tractor->GetObject().ActiveSelf()) << "gone five seconds after it started to leave";
    // The counts are back to zero through the reset listener bound in SetUp; without it the next
    // run would start with a full tractor.
    EXPECT_EQ(0, tractor->LoadedCount());
    for (const auto& s : tractor->Sections) EXPECT_TRUE(s.CollectedItems.empty());
    for (const auto& piece : ObjectPool::instance()->PoolDictionary().at("StackItem"))
        if (!piece->ActiveSelf()) {
            // An idle piece must hang under nothing. Left under the tractor, it would be carried
            // along when that drives again.
            EXPECT_EQ(nullptr, piece->GetTransform().Parent());
        }
    ASSERT_NE(tractor, game_->GetCurrentCollector()) << "the next one is on its way";
}

TEST_F(Stacking, AFollowingCameraRisesWithThePileOnlyWhenTheHandsAskForIt) {
    auto& framing = world_->CreateObject("Follow Camera").AddComponent<engine::camera::VirtualCamera>();
    framing.trackedObjectOffset = {0, 2, 5};
    // A farmer of its own, so that the camera can be named before these hands have run their first
    // frame.
    engine::Object& farmer = world_->CreateObject("Second Farmer");
    auto& hands = farmer.AddComponent<PlayerHands>();
    hands.Hands = Of(world_->CreateObject("Arms", &farmer.GetTransform()));
    hands._holdingLimit = 100;
    hands._cam = engine::Handle<engine::Object>(&framing.GetObject());
    Frames(1, kStep);
    auto carry = [&](int n) {
        for (int i = 0; i < n; ++i) {
            hands.AddItem(*ObjectPool::instance()->SpwanFromPool("StackItem", {0, 0, 0}, glm::quat(1, 0, 0, 0)));
            Frames(1, kStep);
        }
        Frames(60, kStep);
    };
    // The camera is named but the switch is still off, so two pieces may land without moving it.
    carry(2);
    EXPECT_EQ(glm::vec3(0, 2, 5), framing.trackedObjectOffset) << "left alone unless asked";
    hands._dynamicCamera = true;
    carry(3);
    // Two pieces from before the switch and three after it make five, and the expected height is 5
    // + 55 = 60: the whole pile counts, not just what was added since.
    EXPECT_EQ(glm::vec3(0, 5 + 55, 70), framing.trackedObjectOffset) << "set as each piece lands on the pile";
    // Without a camera named, a pile growing touches nothing.
    hands._cam = {};
    // Put back to the old value, so that any write to the offset would show.
    framing.trackedObjectOffset = {0, 2, 5};
    carry(1);
    EXPECT_EQ(glm::vec3(0, 2, 5), framing.trackedObjectOffset);
}

TEST_F(Stacking, ATractorFilledInUnderASecondNeverBringsBackOneStillLeaving) {
    // Two tractors in the pool: each is filled the moment it is loading, so when the third is due both are still
    // driving off. The game waits for one to come back, and tractors keep coming.
    int takenWhileOut = 0;
    // Runs while the game announces a tractor, when States() already means the new one. A tractor
    // announced while it is still leaving would be counted here.
    game_->OnNewCollectorSpwan.AddListener([&] { takenWhileOut += States()->IsLeaving() ? 1 : 0; });
    game_->StartGame();
    Collector* last = nullptr;
    // Five rounds with two tractors: each has to come back and be used again.
    for (int round = 0; round < 5; ++round) {
        SCOPED_TRACE(round);
        Carry(12);
        UntilLoading();
        Collector* tractor = game_->GetCurrentCollector();
        // The tractor just filled is still driving off, so the next has to be the other one. In
        // the first round there is no last one and any will do.
        EXPECT_NE(last, tractor);
        // Twelve steps are 0.24 s, far less than a tractor needs to drive off.
        Stay(12);
        EXPECT_TRUE(States()->IsLeaving()) << "filled while it was loading";
        last = tractor;
    }
    EXPECT_EQ(5, full_);
    EXPECT_EQ(0, takenWhileOut);
    // Five rounds of twelve: all 60 pieces found a place, none was refused.
    EXPECT_TRUE(hands_->GetCollectedItems().empty());
}

TEST_F(Stacking, ThePoolHandsOutOnlyIdleObjectsWhenAskedAndNothingWhileAllAreOut) {
    // The game is not started in this test, so both tractors are idle at first.
    ObjectPool& pool = *ObjectPool::instance();
    engine::Object* a = pool.SpwanIdleFromPool("Collector", {1, 0, 0}, glm::quat(1, 0, 0, 0));
    engine::Object* b = pool.SpwanIdleFromPool("Collector", {2, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Both are out, and the answer is null rather than one of them taken back from where it is.
    EXPECT_EQ(nullptr, pool.SpwanIdleFromPool("Collector", {3, 0, 0}, glm::quat(1, 0, 0, 0)));
    // Switching an object off is all it takes to make it idle again; no call to the pool is
    // needed.
    a->SetActive(false);
    EXPECT_EQ(a, pool.SpwanIdleFromPool("Collector", {4, 0, 0}, glm::quat(1, 0, 0, 0)));
    // The place asked for applies to a reused object too: x is 4, not the 1 it was first given.
    EXPECT_EQ(4, a->GetTransform().Position().x);
    // A tag the pool does not know gives null as well, so a caller has one case to check.
    EXPECT_EQ(nullptr, pool.SpwanIdleFromPool("Nothing", {}, glm::quat(1, 0, 0, 0)));
}

TEST_F(Stacking, AFieldGrowsItsKindsInTurnOnceEveryCropIsCut) {
    auto kinds = std::make_shared<SortingGame::ItemGroup>();
    // Three kinds and four cycles, so the turn has to come round to the first kind once.
    kinds->Items.resize(3);
    for (auto& item : kinds->Items) item.CollectionCount = 2;
    engine::Object& o = world_->CreateObject("Field");
    std::vector<SortingGame::ItemStateManager*> crops;
    for (int i = 0; i < 2; ++i) {
        engine::Object& crop = world_->CreateObject("Crop", &o.GetTransform());
        auto& state = crop.AddComponent<SortingGame::ItemStateManager>();
        engine::Object& plant = world_->CreateObject("Plant", &crop.GetTransform());
        plant.AddComponent<engine::render3d::MeshRenderer3D>();
        auto& growth = plant.AddComponent<engine::TweenAnimation>();
        growth.autoPlay = false;
        growth.duration = 0.1f;
        growth.onComplete.AddListener([&state] { state.OnGrown(); });
        crops.push_back(&state);
    }
    auto& field = o.AddComponent<SortingGame::ItemField>();
    field._itemData = kinds;
    // The field does not watch its crops here: it looks at them when the hands report a new stack,
    // and sows again only if all are cut.
    hands_->NewItemStack.AddListener([&field] { field.OnCropHarvest(); });
    Frames(1, kStep);
    field.StartItemField();
    std::vector<int> grown;
    for (int cycle = 0; cycle < 4; ++cycle) {
        // 1.5 s is more than the wait before sowing and the 0.1 s of growth together.
        Frames(int(1.5 / kStep), kStep);
        ASSERT_TRUE(crops[0]->IsReady() && crops[1]->IsReady()) << cycle;
        // Read before the cut, while the index still belongs to the crop that stands.
        grown.push_back(crops[0]->GetItemIndex());
        crops[0]->OnTriggerEnter(*farmerCollider_);
        Frames(int(1.0 / kStep), kStep);
        EXPECT_TRUE(crops[0]->IsHarvested());
        // A whole second after the first crop was cut nothing new is sown, or that crop would no
        // longer count as harvested.
        EXPECT_TRUE(crops[1]->IsReady()) << "one crop still stands: the field waits";
        crops[1]->OnTriggerEnter(*farmerCollider_);
        Frames(int(0.7 / kStep), kStep);
    }
    // After the last kind, index 2, the turn goes back to 0.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 0}), grown);
    // Four cycles of two crops with two pieces each make 16.
    EXPECT_EQ(16u, hands_->GetCollectedItems().size()) << "two pieces a crop";
}

}  // namespace
}  // namespace farmstackingtest
}  // namespace enginetest
