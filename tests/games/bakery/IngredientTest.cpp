// The bakery ingredients: when they enter and leave, how the hop starts and stops around a grab, and which of a
// set hops or may be dragged.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "games/bakery/ItemDragDrop.h"
#include "games/bakery/ItemDragDropGroup.h"

namespace ingredienttest {
namespace ingredienttest {
namespace {

using Bakery::Direction;
using Bakery::ItemDragDrop;
using BexaBase::GameUtils::Container;
using BexaBase::GameUtils::Draggable;
using Type = ItemDragDrop::EntryExitAnimationType;

// The tests build ingredients that enter, hop, are dragged and are poured, then step the clock and
// compare positions, notes and draggable flags just before and just after each expected moment. An
// ingredient is a still holder with a moving child, so the positions read are mostly local to the
// holder. Initialize brings the child in, a grab stops its hop, and the drop decides whether it
// goes home or glides to its pouring place. Without a call to Bowl there is no container to accept
// a drop, so each one is wrong.
constexpr glm::vec3 kBowlAt{4, -2, 0};

class Ingredients : public kittest::KitFixture {
protected:
    /// A holder at `at` whose animated child, at its local zero, carries a 1 x 1 draggable tagged "bowl".
    ItemDragDrop& Ingredient(const std::string& name, glm::vec3 at, std::function<void(ItemDragDrop&)> setup = {}) {
        engine::Object& holder = world_->CreateObject(name);
        // Kept inactive until the end, so the component wakes with its child, listeners and the
        // caller's settings in place.
        holder.SetActive(false);
        holder.GetTransform().SetPosition(at);
        engine::Object& item = world_->CreateObject(name + " Item", &holder.GetTransform());
        item.AddComponent<engine::SpriteRenderer>().sprite = square_;
        item.AddComponent<engine::physics2d::BoxCollider2D>().size = {1, 1};
        // The same tag is set on the bowl, which is how a drop there comes to count as right.
        item.AddComponent<Draggable>().tagToCompare = "bowl";
        auto& drop = holder.AddComponent<ItemDragDrop>();
        drop._moveToPosition = {1, 1, 0};
        drop._onEnter.AddListener([this, name] { notes.list.push_back(name + " in"); });
        drop._onExit.AddListener([this, name] { notes.list.push_back(name + " out"); });
        // Runs after the defaults, so a caller can replace them, as the milk does with its own
        // _moveToPosition.
        if (setup) setup(drop);
        holder.SetActive(true);
        return drop;
    }
    Container& Bowl() {
        auto& bowl = Make<Container>("Bowl", kBowlAt, {}, {2, 2});
        bowl.tagToCompare = "bowl";
        return bowl;
    }
    static engine::Transform& Item(ItemDragDrop& d) { return *d._animatorTransform; }
    static glm::vec3 Local(ItemDragDrop& d) { return Item(d).LocalPosition(); }
    /// Enters by scaling (half a second) and waits until it is in.
    void Enter(ItemDragDrop& d) {
        // Scaling leaves the item at its place, so tests that are not about entries need not wait
        // for a journey. It still adds an "in" note.
        d._entryType = Type::Scale;
        d.Initialize();
        Seconds(0.6);
    }

    kittest::Notes notes;
};

TEST_F(Ingredients, EntriesComeFromTheScreenEdgeAndExitsEndOnIt) {
    struct Case {
        const char* what;
        Direction direction;
        float delay;
        glm::vec3 start;
        double notYet, inPlace;
    };
    // The times bracket the arrival at 25.6 units a second. From the left it is 0.5 + 25.6 / 25.6
    // = 1.5 s, between 1.45 and 1.52; from the top 11.52 / 25.6 = 0.45 s, between 0.42 and 0.47.
    const Case cases[] = {
        {"from the left after half a second", Direction::Left, 0.5f, {-25.6f, 0, 0}, 1.45, 1.52},
        {"down from the top at once", Direction::Top, 0, {0, 11.52f, 0}, 0.42, 0.47},
    };
    for (const Case& c : cases) {
        notes.list.clear();
        auto& egg = Ingredient("Egg", {0, 0, 0}, [&](ItemDragDrop& d) {
            d._entryDirection = c.direction;
            d._enterDelay = c.delay;
        });
        EXPECT_FALSE(Item(egg).GetObject().ActiveSelf()) << "hidden until brought in";
        egg.Initialize();
        // The item stands at the edge as soon as Initialize returns, even when its entry is
        // delayed.
        EXPECT_EQ(c.start, Local(egg)) << c.what;
        Seconds(c.notYet);
        EXPECT_NE(glm::vec3(0), Local(egg)) << c.what;
        EXPECT_EQ("", notes.Joined());
        EXPECT_FALSE(egg.ItemDraggable()->isDraggable) << "not draggable before it is in";
        // Only the rest of the time is stepped, 1.52 - 1.45 = 0.07 s in the first case.
        Seconds(c.inPlace - c.notYet);
        EXPECT_EQ(glm::vec3(0), Local(egg)) << c.what;
        EXPECT_EQ("Egg in", notes.Joined()) << c.what;
        EXPECT_TRUE(egg.ItemDraggable()->isDraggable);
        // Removed at once, so the next case has the only "Egg" in the world.
        world_->DestroyImmediate(egg.GetObject());
    }
    // A right exit from x = 3.6 travels 22 units, at 25.6 a second.
    notes.list.clear();
    auto& milk = Ingredient("Milk", {0, 0, 0}, [](ItemDragDrop& d) { d._moveToPosition = {3.6f, 0, 0}; });
    Enter(milk);
    Item(milk).SetLocalPosition({3.6f, 0, 0});
    milk.ExitItem();
    // 22 / 25.6 is about 0.86 s, so at 0.84 the milk is still on its way and at 0.89 it is gone.
    Seconds(0.84);
    EXPECT_EQ("Milk in", notes.Joined());
    Seconds(0.05);
    EXPECT_EQ("Milk in Milk out", notes.Joined());
    EXPECT_NEAR(25.6f, Local(milk).x, 1e-4);
    EXPECT_FALSE(Item(milk).GetObject().ActiveSelf()) << "gone, it catches no touch";
}

TEST_F(Ingredients, TheHopStopsWhenGrabbedAndStartsAgainHalfASecondAfterAWrongDrop) {
    auto& egg = Ingredient("Egg", {-3, 0, 0});
    Enter(egg);
    egg.PlayIdleAnimation();
    const auto loop = egg._idleSequence;
    ASSERT_TRUE(loop);
    egg.PlayIdleAnimation();
    // The same object behind both handles shows that the second call kept the running sequence and
    // did not replace it.
    EXPECT_EQ(loop.TryGet(), egg._idleSequence.TryGet()) << "a running hop is not started twice";
    Seconds(0.5);
    EXPECT_NEAR(1, Local(egg).y, 1e-3) << "up a unit";
    Seconds(1.5);
    EXPECT_NEAR(0, Local(egg).y, 0.05) << "down again, a two-second cycle";

    // The hop is still running, so the press aims at the item's present height and not at its rest
    // height.
    Press({-3, Item(egg).Position().y, 0});
    MoveTo({0, 3, 0});
    EXPECT_FALSE(egg._idleSequence);
    EXPECT_NEAR(0, glm::distance(glm::vec3(0), Item(egg).LocalEuler()), 1e-3) << "the wiggle stops upright";
    Release();
    Seconds(0.4);
    EXPECT_FALSE(egg._idleSequence) << "not before half a second";
    // 0.4 + 0.2 = 0.6 s after the drop, just past the half second.
    Seconds(0.2);
    EXPECT_TRUE(egg._idleSequence);
    Seconds(0.4);
    // Only x is compared, because the hop has started again and moves y.
    EXPECT_NEAR(-3, Item(egg).Position().x, 1e-3) << "back home";
}

TEST_F(Ingredients, AWiggleApartFromTheItemLendsItsChildrenToTheDragAndTakesThemBack) {
    engine::Transform* wiggle = nullptr;
    engine::Transform* picture = nullptr;
    auto& egg = Ingredient("Egg", {-3, 0, 0}, [&](ItemDragDrop& d) {
        engine::Object& w = world_->CreateObject("Wiggle", &d.GetTransform());
        // A rest angle other than zero tells a return to rest from a plain reset to upright.
        w.GetTransform().SetLocalEuler({0, 0, 20});
        picture = &world_->CreateObject("Picture", &w.GetTransform()).GetTransform();
        picture->SetLocalPosition({0.2f, 0.1f, 0});
        wiggle = &w.GetTransform();
        d._rotationTransform = wiggle;
    });
    // The wiggle hangs under the holder beside the item, not under the item, so moving the item
    // alone would leave the picture behind.
    EXPECT_FALSE(egg._isRotationChildOfAnimator);
    Enter(egg);
    egg.PlayIdleAnimation();
    Seconds(1.2);  // mid-wiggle
    Press({-3, Item(egg).Position().y, 0});
    MoveTo({0, 3, 0});
    EXPECT_EQ(&Item(egg), picture->Parent()) << "the picture goes with the finger";
    // The local offset is kept, not the world position. Keeping the latter would change these
    // numbers, as the two parents differ in place and tilt.
    EXPECT_EQ(glm::vec3(0.2f, 0.1f, 0), picture->LocalPosition());
    EXPECT_NEAR(20, wiggle->LocalEuler().z, 1e-3) << "the wiggle stops at its rest angle";
    Release();
    EXPECT_EQ(wiggle, picture->Parent()) << "and is handed back after a wrong drop";
    EXPECT_EQ(glm::vec3(0.2f, 0.1f, 0), picture->LocalPosition());
}

TEST_F(Ingredients, AWrongDropWithoutAHopReturnsThroughTheKitOnly) {
    auto& egg = Ingredient("Egg", {-3, 0, 0});
    Enter(egg);
    Drag({-3, 0, 0}, {0, 3, 0});
    // Well past the half second after which a hop would restart, so its absence means that none
    // was scheduled.
    Seconds(1.5);
    EXPECT_FALSE(egg._idleSequence);
    EXPECT_FALSE(egg._isIdlePlaying);
    EXPECT_NEAR(0, glm::length(Local(egg)), 1e-3);
    EXPECT_TRUE(egg.ItemDraggable()->isDraggable);
}

TEST_F(Ingredients, ARightDropGlidesIntoPlaceThenPoursAndTheSetMovesOnToTheNext) {
    Bowl();
    std::vector<ItemDragDrop*> items;
    for (int i = 0; i < 3; ++i) {
        items.push_back(&Ingredient("Item" + std::to_string(i), {-5.f + 2.5f * float(i), 2, 0}, [&](ItemDragDrop& d) {
            // The index is captured by value, because the listeners fire long after the loop
            // variable is gone.
            d._beforeMoving.AddListener([this, i] { notes.list.push_back("before " + std::to_string(i)); });
            d._afterMoving.AddListener([this, i] { notes.list.push_back("after " + std::to_string(i)); });
        }));
        Enter(*items.back());
    }
    // Drops the three "in" notes that Enter left, so that only the pouring is compared below.
    notes.list.clear();
    auto& handler = world_->CreateObject("Hops").AddComponent<Bakery::IdleAnimationHandler>();
    auto& group = world_->CreateObject("Group").AddComponent<Bakery::ItemDragDropGroup>();
    for (auto* item : items) handler._allItems.push_back(item), group._allItems.push_back(item);

    Drag({-5, 2, 0}, kBowlAt);
    // Complete as soon as it is dropped, before the glide has ended; from here it can no longer be
    // dragged.
    EXPECT_TRUE(items[0]->IsComplete());
    EXPECT_FALSE(items[0]->ItemDraggable()->isDraggable);
    Seconds(0.6);
    EXPECT_EQ("before 0 after 0", notes.Joined());
    EXPECT_NEAR(0, glm::distance(glm::vec3(1, 1, 0), Local(*items[0])), 1e-4) << "glided to its pouring place";

    handler.PlayNextIdle();
    EXPECT_FALSE(items[0]->_idleSequence);
    // The handler passes over the poured item and starts only the first that is left, so item 2
    // stays still.
    EXPECT_TRUE(items[1]->_idleSequence);
    EXPECT_FALSE(items[2]->_idleSequence);
    group.DisableDraggables();
    for (auto* item : items) EXPECT_FALSE(item->ItemDraggable()->isDraggable);
    group.EnableDraggables();
    EXPECT_FALSE(items[0]->ItemDraggable()->isDraggable) << "a poured ingredient stays put";
    EXPECT_TRUE(items[1]->ItemDraggable()->isDraggable);
    EXPECT_TRUE(items[2]->ItemDraggable()->isDraggable);
}

}  // namespace
}  // namespace ingredienttest
}  // namespace ingredienttest
