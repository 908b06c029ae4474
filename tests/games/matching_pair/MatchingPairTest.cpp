// The matching pairs: how many foods the heap gets and where, the basket's pairing rule (its sides, a pair, a wrong
// pair sent back, a food not held, a closed basket, the first food brought back in), and the end once the heap is
// empty.

#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "../../engine/EngineFixture.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "games/Families.h"
#include "games/interact3d/DragDropHandler.h"
#include "games/matching_pair/Basket.h"
#include "games/matching_pair/MatchingPairGameManager.h"
#include "games/matching_pair/Objects.h"

namespace enginetest {
namespace matchingpairtest {
namespace {

using MatchingPair::Basket;
using MatchingPair::MatchingPairGameManager;
using MatchingPair::Objects;
using States = MatchingPair::Objects::States;

// Checks the heap's spawning, the basket's pairing rule and the end of the game. The fixture
// builds one heap with its manager and one basket with a left and a right part, and Food hangs
// foods under the heap. Tests hand a food's collider straight to the basket, so what entry does is
// visible at once; only the return of a wrong pair needs frames to pass. Results are read from a
// food's parent and state, the basket's collected list and events_, one log shared by the foods
// and the basket.
class PairBasket : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        games::interact3d::Register();
        games::matching_pair::Register();
        manager_ = &world_->CreateObject("Heap").AddComponent<MatchingPairGameManager>();
        engine::Object& basket = world_->CreateObject("Basket");
        left_ = &world_->CreateObject("Left", &basket.GetTransform()).GetTransform();
        right_ = &world_->CreateObject("Right", &basket.GetTransform()).GetTransform();
        basket_ = &basket.AddComponent<Basket>();
        basket_->_leftPart = left_;
        basket_->_rightPart = right_;
        // The basket writes to the same log as the foods, so one ElementsAre can check the order
        // between them: a pair is reported after both foods' own answers.
        basket_->AfterPairMatched.AddListener([this] { events_.push_back("pair"); });
    }
    /// A food of the heap, held by the finger unless told otherwise.
    Objects& Food(const std::string& name, const std::string& tag, int side = 0, bool held = true) {
        // The heap is the starting parent, so a food sent back or never accepted is recognised by
        // having the manager's transform as its parent.
        engine::Object& o = world_->CreateObject(name, &manager_->GetTransform());
        o.AddComponent<engine::physics3d::SphereCollider>();
        // Without gravity the body does not fall while a test lets frames pass.
        o.AddComponent<engine::physics3d::Rigidbody>().useGravity = false;
        o.AddComponent<BexaCore3d::DragDropHandler>().IsDraggable = true;
        auto& food = o.AddComponent<Objects>();
        food._objectsTag = tag;
        food.ObjectsSide = side;
        food.ObjectsState = held ? States::selected : States::none;
        // The name is captured by value: it arrives as a reference that may not outlive this call,
        // while the listener runs later.
        food.CorrectAnswer.AddListener([this, name] { events_.push_back(name + ".correct"); });
        food.InCorrectAnswer.AddListener([this, name] { events_.push_back(name + ".wrong"); });
        return food;
    }
    void IntoBasket(Objects& food) {
        // The collider is dereferenced unchecked, so a food must carry one, as those made by Food
        // do.
        basket_->OnTriggerEnter(*food.GetObject().GetComponent<engine::physics3d::Collider>());
    }
    engine::Transform* ParentOf(const Objects& food) const { return food.GetTransform().Parent(); }
    /// Templates of `kinds` foods, outside the heap.
    void Kinds(int kinds) {
        for (int i = 0; i < kinds; ++i) {
            // Templates get no parent, so the heap's child count covers the spawned copies alone.
            engine::Object& kind = world_->CreateObject("Kind " + std::to_string(i));
            kind.AddComponent<engine::physics3d::SphereCollider>();
            kind.AddComponent<engine::physics3d::Rigidbody>().useGravity = false;
            kind.AddComponent<BexaCore3d::DragDropHandler>();
            kind.AddComponent<Objects>();
            manager_->_objectsToSpawn.emplace_back(kind);
        }
    }

    MatchingPairGameManager* manager_ = nullptr;
    Basket* basket_ = nullptr;
    engine::Transform* left_ = nullptr;
    engine::Transform* right_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(PairBasket, TheHeapGetsTwoCopiesPerPairOfEachKindOrOneOfEachHalfAndTheBasketAsTheirTarget) {
    auto& target = world_->CreateObject("Target").AddComponent<BexaCore3d::DragDropHandler>();
    manager_->_collectingObject = target;
    Kinds(3);
    manager_->_noOfPairsToSpawn = 2;
    manager_->OnGameStart();
    // Three kinds, two pairs of each and two foods to a pair: 3 x 2 x 2 = 12.
    ASSERT_EQ(12u, manager_->Spawned().size());
    EXPECT_EQ(12, manager_->GetTransform().ChildCount());
    for (const auto& food : manager_->Spawned())
        EXPECT_EQ(&target, food.Get().GetComponent<BexaCore3d::DragDropHandler>()->DropTarget.TryGet());
    // Copies come grouped by kind, four of each here: 0 to 3 are the first kind, 4 to 7 the
    // second, so index 8 is the first copy of the third.
    EXPECT_EQ(manager_->_objectsToSpawn[2].Get().Name() + "(Clone)", manager_->Spawned()[8].Get().Name());

    auto& halves = world_->CreateObject("Halves").AddComponent<MatchingPairGameManager>();
    halves._objectsToSpawn = manager_->_objectsToSpawn;
    halves._noOfPairsToSpawn = 2;
    halves._halfPieces = true;
    halves.OnGameStart();
    // With half pieces the number of pairs plays no part: it is 2 here, yet three kinds give three
    // foods.
    EXPECT_EQ(3u, halves.Spawned().size());
}

TEST_F(PairBasket, FixedPointsAreEachUsedOnceBeforeAnyIsUsedAgain) {
    for (int i = 0; i < 4; ++i) {
        engine::Object& point = world_->CreateObject("Point " + std::to_string(i));
        // Points stand 20 apart, far more than the 1.5 a food may lie from its point, so a food's
        // x still tells which point it came from.
        point.GetTransform().SetPosition({20.f * float(i), 0, 0});
        manager_->_spawnPosition.emplace_back(point.GetTransform());
    }
    Kinds(3);
    manager_->_shouldSpawnAtFixedPosition = true;
    manager_->OnGameStart();  // two of each: six foods on four points
    ASSERT_EQ(6u, manager_->Spawned().size());
    auto pointOf = [&](size_t i) {
        // Rounding absorbs the scatter: a food at x 41.5 gives 2.075 and one at 38.5 gives 1.925,
        // both point 2.
        return int(std::lround(manager_->Spawned()[i].Get().GetTransform().Position().x / 20));
    };
    std::set<int> first, refilled;
    // A set drops duplicates, so a size of four after four foods means that no point was used
    // twice in the first round.
    for (size_t i = 0; i < 4; ++i) first.insert(pointOf(i));
    // The last two foods start a second round and must again land on two different points.
    for (size_t i = 4; i < 6; ++i) refilled.insert(pointOf(i));
    EXPECT_EQ(4u, first.size());
    EXPECT_EQ(2u, refilled.size());
    for (size_t i = 0; i < 6; ++i) {
        const glm::vec3 at = manager_->Spawned()[i].Get().GetTransform().Position();
        EXPECT_LE(glm::length(at - glm::vec3(20.f * float(pointOf(i)), 0, 0)), 1.5f + 1e-4f);
    }
}

TEST_F(PairBasket, AFoodGoesToItsSideAndASecondOfItsKindMakesAPair) {
    struct Case {
        int firstSide, secondSide;
        bool firstLeft, secondLeft;
    };
    // Side 1 goes left and side 2 right, whichever food comes first. Side 0 has no side of its
    // own: the first such food takes the left and the second the right.
    for (const Case c : {Case{0, 0, true, false}, Case{2, 1, false, true}, Case{1, 2, true, false}}) {
        // All cases share one fixture, so the log must be emptied or the earlier cases' events
        // would fail the exact match below.
        events_.clear();
        Objects& a = Food("A", "apple", c.firstSide);
        Objects& b = Food("B", "apple", c.secondSide);
        IntoBasket(a);
        EXPECT_EQ(c.firstLeft ? left_ : right_, ParentOf(a));
        EXPECT_EQ(States::Unselected, a.ObjectsState);
        IntoBasket(b);
        EXPECT_EQ(c.secondLeft ? left_ : right_, ParentOf(b));
        EXPECT_THAT(events_, ::testing::ElementsAre("A.correct", "B.correct", "pair"));
        // Called by hand, as no frames run in this test. It switches both foods off and empties
        // the basket, which the next case needs to start from an empty one.
        basket_->ClearListElements();
        EXPECT_FALSE(a.GetObject().ActiveSelf());
        EXPECT_FALSE(b.GetObject().ActiveSelf());
        EXPECT_TRUE(basket_->CollectedObjects().empty());
    }
}

TEST_F(PairBasket, AWrongPairGoesBackToTheHeapAfterAMoment) {
    Objects& a = Food("A", "apple");
    Objects& b = Food("B", "pear");
    IntoBasket(a);
    IntoBasket(b);
    // The first food is right when it arrives, having nothing to clash with. The mismatch then
    // marks both wrong, and the second never gets a correct answer.
    EXPECT_THAT(events_, ::testing::ElementsAre("A.correct", "A.wrong", "B.wrong"));
    // Dragging is blocked as soon as the pair is found wrong, before the foods travel back.
    EXPECT_FALSE(a.GetObject().GetComponent<BexaCore3d::DragDropHandler>()->IsDraggable);
    Frames(6);  // 0.1 s
    // After 0.1 s the food still lies in the basket; by 0.3 s, 18 frames in all, both are back.
    // The delay may be tuned only between those two times.
    EXPECT_EQ(left_, ParentOf(a));
    Frames(12);
    EXPECT_EQ(&manager_->GetTransform(), ParentOf(a));
    EXPECT_EQ(&manager_->GetTransform(), ParentOf(b));
    EXPECT_EQ(States::none, a.ObjectsState);
    EXPECT_EQ(States::none, b.ObjectsState);
    EXPECT_TRUE(basket_->CollectedObjects().empty());
    // Lifting the finger off a food lets it be dragged again.
    engine::PointerEvent up;
    b.OnPointerUp(up);
    EXPECT_TRUE(b.GetObject().GetComponent<BexaCore3d::DragDropHandler>()->IsDraggable);
}

TEST_F(PairBasket, OnlyAHeldFoodCountsAndAClosedBasketTurnsEveryOneAway) {
    Objects& loose = Food("Loose", "apple", 0, false);
    // This food's state is none, so the basket ignores it completely: it is not collected, and the
    // log checked below holds no event from it.
    IntoBasket(loose);
    EXPECT_TRUE(basket_->CollectedObjects().empty());
    basket_->CheckCollision(false);
    Objects& a = Food("A", "apple");
    IntoBasket(a);
    // A closed basket answers wrong at once and leaves the food under the heap, with no wait as
    // for a wrong pair.
    EXPECT_THAT(events_, ::testing::ElementsAre("A.wrong"));
    EXPECT_TRUE(basket_->CollectedObjects().empty());
    EXPECT_EQ(&manager_->GetTransform(), ParentOf(a));
}

TEST_F(PairBasket, TheFirstFoodTakenOutAndBroughtBackIsNotItsOwnPair) {
    Objects& a = Food("A", "apple");
    Objects& b = Food("B", "apple");
    IntoBasket(a);
    // Entering the basket left the state Unselected. Without this line the second entry would be
    // ignored as a food not held, and the check for a self-pair would prove nothing.
    a.ObjectsState = States::selected;  // picked up again and carried back in
    IntoBasket(a);
    EXPECT_THAT(events_, ::testing::ElementsAre("A.correct"));
    // The returning food is neither listed twice nor answered again.
    ASSERT_EQ(1u, basket_->CollectedObjects().size());
    IntoBasket(b);
    // The first food still waits for a partner after its second entry, so a real match completes
    // the pair.
    EXPECT_THAT(events_, ::testing::ElementsAre("A.correct", "B.correct", "pair"));
}

TEST_F(PairBasket, TheGameEndsOnceTheLastFoodHasLeftTheHeap) {
    int completions = 0;
    manager_->OnGameComplete.AddListener([&] { ++completions; });
    Objects& a = Food("A", "apple");
    Objects& b = Food("B", "apple");
    IntoBasket(a);
    manager_->CheckForResult();
    // One food is still in the heap, so asking for the result must not complete the game.
    EXPECT_EQ(0, completions);
    IntoBasket(b);
    // The matched pair is cleared away before the result is asked for again; this time the heap
    // has nothing left and the completion fires once.
    basket_->ClearListElements();
    manager_->CheckForResult();
    EXPECT_EQ(1, completions);
}

}  // namespace
}  // namespace matchingpairtest
}  // namespace enginetest
