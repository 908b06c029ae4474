// The popping sorting game: a basket keeps its own kind once and throws the others out, the ground clears the kinds
// it knows, the counters complete at their targets again and again, the spawner's chains, and a bubble that drifts
// out of the play area unpopped is gone.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/ContactHandler.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Random.h"
#include "engine/scene/Transform.h"
#include "games/Families.h"
#include "games/popping_sorting/BasketCollision.h"
#include "games/popping_sorting/BubbleMovement.h"
#include "games/popping_sorting/BubbleSpawner.h"
#include "games/popping_sorting/PoppingSortingGameManager.h"
#include "games/popping_sorting/TableCollision.h"

namespace enginetest {
namespace poppingsortingtest {
namespace {

using namespace PoppingSortingGame;

class PoppingSorting : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::interact3d::Register();
        games::popping_sorting::Register();
        kinds_ = &world_->CreateObject("Kinds");
        kinds_->SetActive(false);
        for (const char* name : {"Apple", "Tomato"}) {
            engine::Object& kind = world_->CreateObject(name, &kinds_->GetTransform());
            byName_[name] = &kind;
            kind.AddComponent<BubbleMovement>();
            engine::Object& crop = world_->CreateObject("Crop", &kind.GetTransform());
            crop.AddComponent<engine::physics3d::SphereCollider>();
            crop.AddComponent<engine::physics3d::Rigidbody>().useGravity = false;
        }
    }
    engine::Object& Kind(const std::string& name) { return *byName_.at(name); }
    /// A copy of a kind, as the spawner makes it, with its crop's contact as a basket or the ground sees it.
    engine::physics3d::Collision Bubble(const std::string& kind) {
        engine::Object& copy = world_->Instantiate(Kind(kind));
        copy.SetActive(true);
        engine::Object& crop = *copy.GetTransform().ChildObjects().front();
        engine::physics3d::Collision c;
        c.collider = crop.GetComponent<engine::physics3d::Collider>();
        c.rigidbody = crop.GetComponent<engine::physics3d::Rigidbody>();
        return c;
    }
    engine::Object* kinds_ = nullptr;
    std::map<std::string, engine::Object*> byName_;
};

TEST_F(PoppingSorting, ABasketKeepsItsOwnKindOnceAndThrowsAnyOtherOutToGoFiveSecondsLater) {
    auto& basket = world_->CreateObject("Basket").AddComponent<BasketCollision>();
    basket._validObject = &Kind("Apple");
    basket._throwForce = 4;
    int right = 0, wrong = 0;
    basket.CorrectEvent.AddListener([&] { ++right; });
    basket.IncorrectEvent.AddListener([&] { ++wrong; });

    const auto apple = Bubble("Apple");
    basket.OnCollisionEnter(apple);
    basket.OnCollisionEnter(apple);  // a bounce in the basket
    EXPECT_EQ(1, right);
    EXPECT_EQ(0, wrong);

    const auto tomato = Bubble("Tomato");
    engine::Handle<engine::Object> tomatoBubble(tomato.collider->GetTransform().Parent()->GetObject());
    basket.OnCollisionEnter(tomato);
    basket.OnCollisionEnter(tomato);  // thrown out and back in: pushed again
    EXPECT_EQ(2, wrong);
    EXPECT_EQ(1, right);
    Frames(2);
    EXPECT_GT(tomato.rigidbody->Velocity().y, 0) << "thrown up out of the basket";
    Frames(60 * 5 - 10);
    EXPECT_TRUE(tomatoBubble);
    Frames(20);
    EXPECT_FALSE(tomatoBubble);
}

TEST_F(PoppingSorting, TheGroundClearsTheKindsItKnowsWithAPuffAndLeavesOthers) {
    auto& ground = world_->CreateObject("Ground").AddComponent<TableCollision>();
    ground._validObjects = {&Kind("Apple")};
    int puffs = 0;
    ground.CollidedEvent.AddListener([&] { ++puffs; });
    const auto apple = Bubble("Apple"), tomato = Bubble("Tomato");
    engine::Handle<engine::Object> appleBubble(apple.collider->GetTransform().Parent()->GetObject());
    engine::Handle<engine::Object> tomatoBubble(tomato.collider->GetTransform().Parent()->GetObject());
    ground.OnCollisionEnter(apple);
    ground.OnCollisionEnter(tomato);
    Frames(1);
    EXPECT_EQ(1, puffs);
    EXPECT_FALSE(appleBubble) << "an apple's bubble is named \"Apple(Clone)\" and is cleared";
    EXPECT_TRUE(tomatoBubble);
}

TEST_F(PoppingSorting, TheCountersCompleteOnceAllAreAtTheirTargetsAndAgainAtEveryLaterCatch) {
    auto& counters = world_->CreateObject("Counters").AddComponent<PoppingSortingGameManager>();
    counters._targetScoreA = 2;
    int done = 0;
    counters.GameCompleteEvent.AddListener([&] { ++done; });
    counters.IncreaseScoreB();  // a target of 0 is reached from the start
    EXPECT_EQ(0, done);
    counters.IncreaseScoreA();
    counters.IncreaseScoreA();
    EXPECT_EQ(1, done);
    counters.IncreaseScoreA();
    EXPECT_EQ(2, done);
    EXPECT_EQ(2, counters.ScoreA()) << "held at its target";
    EXPECT_EQ(0, counters.ScoreB());
}

TEST_F(PoppingSorting, EachCallStartsAChainOfBubblesOneStopEndsThemAllAndAnUnpoppedBubbleGoesAtTheEdge) {
    engine::Object& spawnerObject = world_->CreateObject("Blower");
    auto& spawner = spawnerObject.AddComponent<BubbleSpawner>();
    spawner._bubbles = {&Kind("Apple")};
    spawner._spawnPositions = {{0, 0, 0}};
    spawner._minSpawnDelay = spawner._maxSpawnDelay = 1;
    spawner._playAreaCenter = {0, 0, 0};
    spawner._playAreaSize = {3, 10, 10};
    auto& bubbles = spawnerObject.GetTransform();
    spawner.SpawnBubbles();
    spawner.SpawnBubbles();
    EXPECT_EQ(2, bubbles.ChildCount());
    Frames(30);  // half a second's drift to the left
    const engine::Object& first = *bubbles.ChildObjects().front();
    EXPECT_NEAR(-0.5f, first.GetTransform().Position().x, 0.02f);
    Frames(40);
    EXPECT_EQ(4, bubbles.ChildCount()) << "each chain brings one a second";
    spawner.StopSpawning();
    // Popped ones stay where they were popped; the drifting ones go once past x -1.5.
    bubbles.ChildObjects().back()->GetComponent<BubbleMovement>()->IsMoving = false;
    Frames(120);
    EXPECT_EQ(1, bubbles.ChildCount()) << "no more came, and only the popped one is left";
    EXPECT_FALSE(bubbles.ChildObjects().front()->GetComponent<BubbleMovement>()->IsMoving);
}

}  // namespace
}  // namespace poppingsortingtest
}  // namespace enginetest
