// The shop order game: customers one at a time, shelves stocked from the templates, orders drawn from the stock
// and counted into the basket.

#include <gmock/gmock.h>

#include <set>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/OrderCompletion/ObjectPoolHandler.h"
#include "BexaBase/GameTemplates/OrderCompletion/OrderCharacter.h"
#include "BexaBase/GameTemplates/OrderCompletion/OrderManager.h"
#include "BexaBase/GameTemplates/OrderCompletion/OrderObject.h"
#include "BexaBase/GameTemplates/OrderCompletion/Register.h"
#include "BexaBase/GameTemplates/Utilities/Register.h"
#include "BexaBase/GameTemplates/Utilities/WorldSpaceLayoutGroup.h"
#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/render/SpriteRenderer.h"

namespace kittest {
namespace ordercompletiontest {
namespace {

using namespace BexaBase::GameTemplates::OrderCompletion;
using BexaBase::GameTemplates::Utilities::WorldSpaceHorizontalLayoutGroup;
using BexaBase::GameUtils::Container;
using BexaBase::GameUtils::Draggable;

// Runs the order game from stocking to delivery, and the customers' coming and going on their own.
// MakeShop wires a pool with two shelves, an order manager, a bubble for the icons and a basket. A
// test then refreshes the pool, asks for an order and drags articles into the basket, in that
// order, because orders are drawn from what is on the shelves. The events of pool and manager go
// into one list of notes, which shows their sequence. The Customers fixture needs none of this and
// checks only who is let in and when.
class Orders : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        // The shelves and the bubble use the layout group from the utilities, so those types are
        // registered as well.
        BexaBase::GameTemplates::Utilities::Register();
    }

    /// `templates` articles (all at the origin) for two shelves of `limit` each, an order manager over them and a
    /// basket.
    void MakeShop(int templates, int limit, int minOrder, int maxOrder) {
        engine::Object& library = world_->CreateObject("Templates");
        // The inactive parent keeps the templates themselves out of play, though they stay
        // available for the pool to read.
        library.SetActive(false);
        for (int i = 0; i < templates; ++i) {
            auto& d = Make<Draggable>(
                "Article " + std::to_string(i), {0, 0, 0}, [](Draggable& d) { d.dragDelay = 0; }, {1, 1},
                &library.GetTransform());
            auto& art = world_->CreateObject("Art", &d.GetTransform()).AddComponent<engine::SpriteRenderer>();
            // A copy of the square under its own name, so the articles' pictures differ by name
            // and not by shape.
            auto sprite = std::make_shared<engine::Sprite>(*square_);
            sprite->name = "icon " + std::to_string(i);
            art.sprite = sprite;
            auto& o = d.GetObject().AddComponent<OrderObject>();
            o.ObjectDraggable = engine::Handle<Draggable>(&d);
            o.ObjectAngleOnAccept = {0, 0, 20};
        }
        engine::Object& shop = world_->CreateObject("Shop");
        // The shop is activated only at the end, when the pool and the manager have their shelves,
        // templates and handles.
        shop.SetActive(false);
        pool_ = &shop.AddComponent<ObjectPoolHandler>();
        for (int s = 0; s < 2; ++s) {
            engine::Object& shelf = world_->CreateObject("Shelf", &shop.GetTransform());
            shelf.GetTransform().SetPosition({-4, 3.f - 2.5f * float(s), 0});
            shelf.AddComponent<WorldSpaceHorizontalLayoutGroup>()._itemSize = 1.5f;  // the articles side by side
            // The limit counts for one shelf, so the whole stock is twice the limit: 6 articles
            // for a limit of 3.
            pool_->_shelves.push_back({engine::Handle<engine::Transform>(&shelf.GetTransform()), limit});
        }
        for (engine::Object* t : library.GetTransform().ChildObjects()) pool_->_objectData.emplace_back(t);
        pool_->OnPoolRefreshed.AddListener(notes_.Note("refreshed"));

        display_ = &world_->CreateObject("Bubble", &shop.GetTransform());
        display_->GetTransform().SetPosition({4, 3, 0});
        display_->AddComponent<WorldSpaceHorizontalLayoutGroup>()._itemSize = 1.2f;
        basket_ = &Make<Container>("Basket", {4, -3, 0}, [](Container& c) { c.tagToCompare = "Correct"; }, {3, 2});
        // The basket stores accepted articles under this transform, and the manager is given the
        // same one to look at. The two handles must agree, or deliveries would land where the
        // manager does not look.
        contents_ = &world_->CreateObject("Contents", &basket_->GetTransform()).GetTransform();
        basket_->storageParent = engine::Handle<engine::Transform>(contents_);

        orders_ = &shop.AddComponent<OrderManager>();
        orders_->_objectPoolHandler = engine::Handle<ObjectPoolHandler>(pool_);
        orders_->_minOrderObjectCount = minOrder;
        orders_->_maxOrderObjectCount = maxOrder;
        orders_->_orderDisplayTransform = engine::Handle<engine::Transform>(&display_->GetTransform());
        orders_->_containerContentTransform = engine::Handle<engine::Transform>(contents_);
        orders_->OnOrderCreated.AddListener(notes_.Note("order"));
        orders_->OnOrderComplete.AddListener(notes_.Note("complete"));
        shop.SetActive(true);
        Frames(1);
    }
    // Reads the shelves' children afresh on each call, so an article that has moved to the basket
    // is no longer counted.
    std::vector<OrderObject*> OnShelves() const {
        std::vector<OrderObject*> out;
        for (auto& shelf : pool_->_shelves)
            for (engine::Object* o : shelf.ShelfTransform->ChildObjects())
                out.push_back(o->GetComponent<OrderObject>());
        return out;
    }
    void ToBasket(const OrderObject& article) {
        Drag(article.GetTransform().Position(), basket_->GetTransform().Position());
        // Leaves time for the article to settle in the basket or go back to its shelf before
        // anything is checked.
        Seconds(0.8);
    }
    std::vector<float> IconXs() const {
        std::vector<float> xs;
        for (engine::Object* o : display_->GetTransform().ChildObjects())
            if (o->ActiveSelf()) xs.push_back(o->GetTransform().LocalPosition().x);
        return xs;
    }

    ObjectPoolHandler* pool_ = nullptr;
    OrderManager* orders_ = nullptr;
    Container* basket_ = nullptr;
    engine::Transform* contents_ = nullptr;
    engine::Object* display_ = nullptr;
    Notes notes_;
};

TEST_F(Orders, ShelvesFillFromDistinctTemplatesAndAnOrderOfTwoOrThreeIsCountedIntoTheBasket) {
    // Eight templates for six places, so the shelves can be filled without repeating one.
    MakeShop(8, 3, 2, 3);
    pool_->RefreshPool();
    Seconds(1.1);
    auto stock = OnShelves();
    ASSERT_EQ(6u, stock.size());
    std::set<std::string> kinds;
    for (auto* a : stock) {
        kinds.insert(a->GetObject().Name());
        EXPECT_EQ(glm::vec3(1), a->GetTransform().LocalScale());
        EXPECT_EQ("", a->ObjectDraggable->tagToCompare);
    }
    EXPECT_EQ(6u, kinds.size()) << "a template is on the shelves once at most";

    orders_->CreateOrder();
    ASSERT_GE(orders_->OrdersToComplete(), 2);
    // An article not in the order goes back to its shelf.
    const auto& ordered = orders_->SelectedOrders();
    // At most three of the six articles are ordered, so at least three are left over. The loop
    // keeps the last of them.
    OrderObject* other = nullptr;
    for (auto* a : stock)
        if (std::none_of(ordered.begin(), ordered.end(), [&](auto& o) { return o.TryGet() == a; })) other = a;
    ASSERT_NE(nullptr, other);
    ToBasket(*other);
    EXPECT_NE(contents_, other->GetTransform().Parent());
    // Drops the notes of the refill and the new order, so that only what the deliveries raise is
    // left for the check after the loop.
    notes_.list.clear();
    // A copy, since `ordered` refers to the manager's own list and the loop should not depend on
    // what a delivery does to that list.
    const auto order = ordered;
    // Icon i in the bubble stands for article i of the order, so the same index serves both.
    auto iconAlpha = [&](size_t i) {
        return display_->GetTransform().Child(int(i)).GetObject().GetComponent<engine::SpriteRenderer>()->color.a;
    };
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(1, iconAlpha(i));
        ToBasket(*order[i]);
        EXPECT_EQ(OrderManager::kDeliveredIconAlpha, iconAlpha(i)) << "what is in the basket fades on the order";
        if (i + 1 < order.size()) {
            EXPECT_EQ(1, iconAlpha(i + 1));
        }
    }
    EXPECT_EQ("complete", notes_.Joined());
    for (auto& a : order) {
        // A delivered article has changed parent, can no longer be dragged and has taken the 20
        // degree angle set on its template.
        EXPECT_EQ(contents_, a->GetTransform().Parent());
        EXPECT_FALSE(a->ObjectDraggable->isDraggable);
        EXPECT_NEAR(20, a->GetTransform().LocalEuler().z, 0.01);
    }

    // The next refill puts exactly as many new articles on the emptied places.
    pool_->RefreshPool();
    Seconds(1.1);
    EXPECT_EQ(6u, OnShelves().size());
    orders_->ResetContainer();
    Frames(1);
    EXPECT_EQ(0, contents_->ChildCount());
}

TEST_F(Orders, OrdersOfTwoOrThreeNeverAskForAnArticleTwice) {
    MakeShop(8, 3, 2, 3);
    pool_->RefreshPool();
    std::set<int> sizes;
    // Each round asks for a new order while the last is still open, which replaces it. If both
    // sizes are equally likely, twelve rounds miss one of them about once in 2000 runs.
    for (int round = 0; round < 12; ++round) {
        orders_->CreateOrder();
        sizes.insert(orders_->OrdersToComplete());
        // Collects the articles by address, so one that was asked for twice would make the set
        // smaller than the order.
        std::set<const OrderObject*> distinct;
        for (auto& a : orders_->SelectedOrders()) distinct.insert(a.TryGet());
        EXPECT_EQ(size_t(orders_->OrdersToComplete()), distinct.size());
    }
    EXPECT_EQ((std::set<int>{2, 3}), sizes);
}

TEST_F(Orders, AnOrderIsNeverLargerThanTheStockAndEmptyShelvesMakeNone) {
    MakeShop(8, 1, 3, 3);
    // Nothing has been stocked yet, so the call must leave no order, no note and no icon behind.
    orders_->CreateOrder();
    EXPECT_EQ(0, orders_->OrdersToComplete());
    EXPECT_THAT(notes_.list, ::testing::IsEmpty());
    EXPECT_THAT(IconXs(), ::testing::IsEmpty());

    pool_->RefreshPool();
    Seconds(1.1);
    ASSERT_EQ(2u, OnShelves().size());
    orders_->CreateOrder();
    // The order asks for exactly 3, but two shelves of one article hold only 2, so it is cut to 2
    // and can still be completed.
    EXPECT_EQ(2, orders_->OrdersToComplete());
    const auto order = orders_->SelectedOrders();
    for (auto& a : order) ToBasket(*a);
    EXPECT_EQ("refreshed order complete", notes_.Joined());
}

TEST_F(Orders, ANewOrderOfTheSameSizeIsLaidOutAgain) {
    MakeShop(8, 3, 2, 2);
    pool_->RefreshPool();
    Seconds(1.1);
    orders_->CreateOrder();
    Frames(2);
    // Two icons 1.2 apart, centred on the bubble, lie at -0.6 and 0.6.
    EXPECT_THAT(IconXs(), ::testing::ElementsAre(-0.6f, 0.6f));
    // The bubble holds two icons before and after this call, so the number of children alone does
    // not tell the layout that the icons are new.
    orders_->CreateOrder();
    Frames(2);
    EXPECT_EQ(2, display_->GetTransform().ChildCount());
    EXPECT_THAT(IconXs(), ::testing::ElementsAre(-0.6f, 0.6f)) << "not piled at the middle";
}

TEST_F(Orders, TooFewTemplatesLeaveTheShelvesEmpty) {
    // Two shelves of 3 need six different articles and there are five. The refill gives up as a
    // whole: it does not put out the five, and it raises no refresh event.
    MakeShop(5, 3, 1, 1);
    pool_->RefreshPool();
    Frames(1);
    EXPECT_TRUE(OnShelves().empty());
    EXPECT_THAT(notes_.list, ::testing::IsEmpty());
    EXPECT_THAT(log_, ::testing::HasSubstr("Not enough objects to display."));
}

class Customers : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
    }
    CharacterManager& MakeCustomers(int n, bool avoid) {
        engine::Object& o = world_->CreateObject("Door");
        auto& m = o.AddComponent<CharacterManager>();
        m._avoidConsecutiveIdenticalCharacters = avoid;
        for (int i = 0; i < n; ++i) {
            engine::Object& c = world_->CreateObject("Customer " + std::to_string(i));
            // Customers start hidden, and the manager shows the one it lets in.
            c.SetActive(false);
            auto& character = c.AddComponent<OrderCharacter>();
            character.OnCharacterExit.AddListener([this] { ++exits_; });
            m._characterList.emplace_back(&character);
        }
        return m;
    }
    int exits_ = 0;
};

TEST_F(Customers, OneAtATimeAndNeverTheSameTwiceInARowWhenAvoided) {
    auto& m = MakeCustomers(3, true);
    // The first round compares with the index held before anyone has come, so that value must
    // differ from the first one drawn.
    int previous = m.ActiveIndex();
    for (int i = 0; i < 30; ++i) {
        m.InitializeRandomCharacter();
        auto first = m.ActiveCharacter();
        ASSERT_TRUE(first);
        EXPECT_NE(previous, m.ActiveIndex());
        EXPECT_TRUE(first->GetObject().ActiveSelf());
        m.InitializeRandomCharacter();  // the shop is taken
        EXPECT_EQ(first, m.ActiveCharacter());
        // Kept before the release, for comparison with the next customer's index.
        previous = m.ActiveIndex();
        first->ReleaseCharacter();
        EXPECT_FALSE(m.ActiveCharacter());
        EXPECT_FALSE(first->GetObject().ActiveSelf());
    }
    // Checked before the second manager is made, because its customer adds to the same counter.
    EXPECT_EQ(30, exits_);

    // With one customer there is nobody else to choose, so the rule against repeats has to give
    // way and the same one comes back each time.
    auto& alone = MakeCustomers(1, true);
    for (int i = 0; i < 3; ++i) {
        alone.InitializeRandomCharacter();
        EXPECT_EQ(0, alone.ActiveIndex());
        alone.ActiveCharacter()->ReleaseCharacter();
    }
}

}  // namespace
}  // namespace ordercompletiontest
}  // namespace kittest
