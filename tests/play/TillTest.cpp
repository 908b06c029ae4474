// The grocer's till and the shop's orders by touch, from the menus to their end, each with a wrong move on the way
// that costs nothing; pictures of each before and during play at 4:3 and 20:9 when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BexaBase/GameTemplates/OrderCompletion/OrderManager.h"
#include "BexaBase/GameTemplates/OrderCompletion/OrderObject.h"
#include "BexaBase/GameTemplates/Payment/CardPaymentHandler.h"
#include "BexaBase/GameTemplates/Payment/CashPaymentHandler.h"
#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "SizedPlaythrough.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace tilltest {
namespace {

using BexaBase::GameTemplates::OrderCompletion::OrderManager;
using BexaBase::GameTemplates::Payment::CardPaymentHandler;
using BexaBase::GameTemplates::Payment::CashPaymentHandler;

// Holds the two helpers that the tests below share. Each test opens its own scene and looks its
// objects up by name, so nothing carries over between tests through the fixture.
class Till : public SizedPlaythrough {
protected:
    // The part after the last slash. A name without one comes back whole, because rfind then gives
    // npos and adding 1 wraps it to 0: "a/b/seven" gives "seven", and "seven" stays "seven".
    static std::string OwnName(const std::string& name) { return name.substr(name.rfind('/') + 1); }
    /// Left alone after a move, the hand comes back by itself and presses on one of the pieces still to place.
    void ExpectHintComesBackOnOneOf(const std::vector<const engine::Object*>& pieces) {
        // Call this soon after a move, while the hand is still hidden, as the first check expects.
        // A failed ASSERT here ends only this helper, and the calling test runs on.
        engine::Object* hand = engine::World::Current().Find("Hint Hand");
        ASSERT_TRUE(hand);
        auto* hint = hand->GetComponent<BexaBase::GameUtils::HandTutorialHandler>();
        EXPECT_FALSE(hint->Showing()) << "a touch hides the hand";
        // The wait is counted in steps of 0.05 from this call and not from the touch, so the pause
        // the caller made after its drag comes on top. The loop gives up at about 10, and the
        // ASSERT after it then fails.
        const float step = 0.05f;
        float waited = 0;
        for (; !hint->Showing() && waited < 10; waited += step) Driver().Wait(step);
        ASSERT_TRUE(hint->Showing());
        EXPECT_GT(waited, 3) << "the child has a while to go on alone first";
        const glm::vec3 at = hand->GetTransform().Position();
        // The hand is looked at once, in the moment it shows. Only x and y are compared, so a hand
        // drawn at another depth than the piece still matches. With an empty list of pieces this
        // fails.
        EXPECT_TRUE(std::any_of(pieces.begin(), pieces.end(),
                                [&](const engine::Object* piece) {
                                    return glm::distance(glm::vec2(at), glm::vec2(piece->GetTransform().Position())) <
                                           0.3f;
                                }))
            << "the hand is at " << at.x << ", " << at.y;
    }
};

// The code is read from the handler while the test runs, so the test holds for whatever code the
// game picks.
TEST_P(Till, CardPaymentTapsTheCodeInOrderAfterAWrongKey) {
    ASSERT_TRUE(Driver().Open("CardPayment")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Reader")) << Output();
    Shot("card-start");
    Driver().Wait(2.5);  // the code pops up slot by slot
    auto handler = CardPaymentHandler::Instance();
    ASSERT_TRUE(handler);
    // Finds the key whose picture stands for the one in the given slot. The return type is spelled
    // out so that the key itself is returned and not a copy. Without a match the failure is
    // recorded and the first key stands in, which keeps the reference valid while the test goes
    // on.
    auto keyFor = [&](size_t slot) -> const engine::Object& {
        const std::string want = OwnName(handler->patternSequenceList[slot]->sprite->name);
        for (auto& key : handler->buttonObjects)
            if (CardPaymentHandler::KeyOf(key->GetComponent<engine::SpriteRenderer>()->sprite->name) == want)
                return *key;
        ADD_FAILURE() << "no key for " << want;
        return *handler->buttonObjects.front();
    };
    // The key for the second slot is wrong while the first is awaited, as long as the two slots
    // show different pictures.
    const engine::Object& wrong = keyFor(1);
    ASSERT_TRUE(Driver().Tap(At(wrong))) << Output();
    Driver().Wait(0.4);
    EXPECT_EQ(0, handler->Counter()) << "a wrong key costs nothing";
    for (size_t slot = 0; slot < handler->patternSequenceList.size(); ++slot) {
        ASSERT_TRUE(Driver().Tap(At(keyFor(slot)))) << Output();
        Driver().Wait(0.5);
        // One right tap moves the count on by exactly one: after slot 0 it is 1, after slot 1 it
        // is 2. The wrong tap before the loop must have left no trace for this to hold.
        EXPECT_EQ(int(slot) + 1, handler->Counter());
        if (slot == 1) Shot("card-play");
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Till, CashPaymentPaysEveryNoteIntoTheDrawerAfterOneDroppedBeside) {
    ASSERT_TRUE(Driver().Open("CashPayment")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Wallet")) << Output();
    Driver().Wait(1.5);  // the notes and the cloth fade in, then the hand shows the way
    Shot("cash-start");
    auto& world = engine::World::Current();
    engine::Object* wallet = world.Find("Wallet");
    ASSERT_TRUE(wallet);
    auto* counter = wallet->GetComponent<BexaBase::GameUtils::Counter>();
    auto* handler = wallet->GetComponent<CashPaymentHandler>();
    ASSERT_TRUE(counter && handler);
    const engine::Object& till = *world.Find("Till");
    // The active notes are gathered once, before any is paid. Paid notes turn inactive, so a list
    // gathered later would be shorter and its indexes would no longer match the count.
    std::vector<engine::Handle<engine::Object>> notes;
    for (engine::Object* o : wallet->GetTransform().ChildObjects())
        if (o->ActiveSelf()) notes.emplace_back(o);
    // Each note counts as one, so the sum to pay, the number of notes shown and the counter's
    // target are the same number.
    ASSERT_EQ(size_t(handler->Sum()), notes.size());
    ASSERT_EQ(handler->Sum(), counter->targetValue);

    // Dropped on the wall above the shelves: it slides back, and nothing is paid.
    ASSERT_TRUE(Driver().Drag(At(*notes[0]), "0.3,0.15", 0.6)) << Output();
    // Long enough for the note to be back in place: the loop starts with this same note and reads
    // its position afresh, which also shows that a refused note can still be paid.
    Driver().Wait(1.3);
    EXPECT_EQ(0, counter->currValue);
    EXPECT_TRUE(notes[0]->ActiveSelf());
    for (size_t i = 0; i < notes.size(); ++i) {
        ASSERT_TRUE(Driver().Drag(At(*notes[i]), At(till), 0.6)) << Output();
        Driver().Wait(0.6);
        EXPECT_FALSE(notes[i]->ActiveSelf()) << "a paid note is gone, so it cannot be paid twice";
        EXPECT_EQ(int(i) + 1, counter->currValue);
        if (i == 1) Shot("cash-play");
        // Checked after the first payment only, when the notes from index 1 on are still unpaid
        // and the hand may point at any of them.
        if (i == 0) {
            std::vector<const engine::Object*> unpaid;
            for (size_t j = 1; j < notes.size(); ++j) unpaid.push_back(notes[j].TryGet());
            ExpectHintComesBackOnOneOf(unpaid);
        }
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Till, ShopOrdersServesThreeCustomersAfterAnUnorderedArticleIsRefused) {
    ASSERT_TRUE(Driver().Open("ShopOrders")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Shop")) << Output();
    auto& world = engine::World::Current();
    auto* orders = world.Find("Shop")->GetComponent<OrderManager>();
    ASSERT_TRUE(orders);
    engine::Object* basketObject = world.Find("Basket");
    ASSERT_TRUE(basketObject && basketObject->Find("Contents"));
    const engine::Object& basket = *basketObject;
    const engine::Transform& contents = basketObject->Find("Contents")->GetTransform();
    std::vector<const engine::Object*> shelves;
    for (const char* shelf : {"Top Shelf", "Low Shelf"}) {
        engine::Object* o = world.Find(shelf);
        ASSERT_TRUE(o && o->Find("Goods")) << shelf;
        shelves.push_back(o->Find("Goods"));
    }
    for (int customer = 0; customer < 3; ++customer) {
        // The later waits start right after the last article of the previous order was dropped, so
        // they also take in the change of customer.
        Driver().Wait(customer == 0 ? 2.5 : 3.8);  // it walks in, the shelves fill and its order shows
        if (customer == 0) Shot("orders-start");
        // Read afresh for each customer once the wait is over. An order that is not yet showing or
        // cannot be dragged stops the test here, before any drag.
        const auto order = orders->SelectedOrders();
        ASSERT_GE(order.size(), 2u) << Output();
        for (auto& article : order) ASSERT_TRUE(article && article->ObjectDraggable->isDraggable) << customer;
        if (customer == 0) {
            const engine::Object* other = nullptr;
            // Articles are compared by object, and the search does not stop at the first find, so
            // the last article outside the order, on the lower shelf if it has one, is the one
            // dragged.
            for (const engine::Object* shelf : shelves)
                for (engine::Object* o : shelf->GetTransform().ChildObjects())
                    if (std::none_of(order.begin(), order.end(), [&](auto& a) { return &a->GetObject() == o; }))
                        other = o;
            ASSERT_TRUE(other);
            ASSERT_TRUE(Driver().Drag(At(*other), At(basket), 0.6)) << Output();
            Driver().Wait(1.3);
            EXPECT_EQ(0, orders->CompletedOrders()) << "an article not ordered is refused";
            EXPECT_EQ(0, contents.ChildCount());
            // Nothing has been served yet, so the hand may point at any article of the order.
            std::vector<const engine::Object*> ordered;
            for (auto& article : order) ordered.push_back(&article->GetObject());
            ExpectHintComesBackOnOneOf(ordered);
        }
        for (size_t i = 0; i < order.size(); ++i) {
            ASSERT_TRUE(Driver().Drag(At(order[i]->GetObject()), At(basket), 0.6)) << Output();
            Driver().Wait(0.6);
            if (customer == 0 && i == 0) Shot("orders-play");
        }
    }
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Till, LeavingWithAPieceInHandLeavesNoSoundAndNothingBehind) {
    struct Case {
        const char* scene;
        const char* piece;  // under a finger when the child leaves
        // Names that must no longer be found in the world once the game is left.
        std::vector<const char*> left;
    };
    for (const Case& c : {Case{"CashPayment", "Wallet/Green 1", {"Cash(Clone)", "Wallet", "Till", "Hint Hand"}},
                          Case{"ShopOrders",
                               "Top Shelf/Goods",
                               {"Stall(Clone)", "Basket", "Bubble", "Hint Hand", "Woman", "Man", "Person"}}}) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(Driver().Open(c.scene)) << Output();
        Driver().Wait(3);
        const std::string path(c.piece);
        // The path is split at its first slash: "Wallet/Green 1" looks up "Wallet" in the world
        // and then "Green 1" inside it.
        engine::Object* piece = engine::World::Current().Find(path.substr(0, path.find('/')));
        ASSERT_TRUE(piece && piece->Find(path.substr(path.find('/') + 1))) << Output();
        piece = piece->Find(path.substr(path.find('/') + 1));
        // "Top Shelf/Goods" names a holder and not a piece. Having children but no Draggable of
        // its own, it gives way to its first child, while a note that is itself draggable is kept.
        if (piece->GetTransform().ChildCount() > 0 && !piece->GetComponent<BexaBase::GameUtils::Draggable>())
            piece = &piece->GetTransform().Child(0).GetObject();  // the first article on the shelf
        ASSERT_TRUE(Driver().Press(At(*piece))) << Output();
        ASSERT_TRUE(Driver().Move("0.5,0.4", 0.3)) << Output();
        // Back comes while the finger is still down and holding the piece. The finger lifts only
        // 0.8 later, before the leaving is confirmed.
        Driver().Back();
        Driver().Wait(0.8);
        ASSERT_TRUE(Driver().Release());
        ConfirmLeave();
        // A fatal failure inside ConfirmLeave returns only from that call. Without this line the
        // checks below would run on a game that was never left.
        if (HasFatalFailure()) return;
        for (const char* left : c.left)
            EXPECT_EQ(nullptr, engine::World::Current().Find(left)) << left << " was left behind";
        auto audio = Quibbo::Modules::AudioHandler::AudioHandler::Instance();
        ASSERT_TRUE(audio);
        EXPECT_FALSE(audio->Effects()->IsPlaying()) << "a shop sound still plays";
        EXPECT_EQ(0, Driver().Faults()) << Output();
    }
}

// Runs each test once for every size in the list. GoogleTest needs the names made here to be
// unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Sizes, Till, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace tilltest
}  // namespace playtest
