// The payment games: the card code tapped in order on the keypad, and the notes paid into the till.

#include <gmock/gmock.h>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/Payment/CardPaymentHandler.h"
#include "BexaBase/GameTemplates/Payment/CashContainer.h"
#include "BexaBase/GameTemplates/Payment/CashPaymentHandler.h"
#include "BexaBase/GameTemplates/Payment/PaymentButtonClickHandler.h"
#include "BexaBase/GameTemplates/Payment/Register.h"
#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/Draggable.h"

namespace kittest {
namespace paymenttest {
namespace {

using namespace BexaBase::GameTemplates::Payment;
using BexaBase::GameUtils::Counter;
using BexaBase::GameUtils::Draggable;

// Covers paying by card code and paying in cash. In the card tests sprite names tie everything
// together: a slot shows a pattern, the key with the matching name is looked up and tapped, and
// the handler compares the two, which is why renamed copies of one sprite are enough. The keys
// respond only after StartGame has run and the code has been shown. The cash tests check that the
// counter's target equals the notes on show, and that the till accepts notes by tag and reveals
// its inner notes one by one.
std::shared_ptr<engine::Sprite> Named(const std::shared_ptr<const engine::Sprite>& like, std::string name) {
    auto s = std::make_shared<engine::Sprite>(*like);
    s->name = std::move(name);
    return s;
}

TEST(PaymentKeys, AKeyStandsForWhatFollowsTheFirstUnderscoreOfItsOwnName) {
    // The folder is cut off first, so the underscore in "my_folder" does not count. The key is
    // then what lies between the first underscore and the next one or the end: "key_red_apple"
    // gives "red". With no underscore, or nothing after it, the key is empty.
    const std::pair<const char*, const char*> cases[] = {
        {"payment/key_star", "star"},     {"key_heart", "heart"}, {"my_folder/key_moon", "moon"},
        {"payment/key_red_apple", "red"}, {"payment/star", ""},   {"payment/key_", ""},
    };
    for (auto [name, key] : cases) EXPECT_EQ(key, CardPaymentHandler::KeyOf(name)) << name;
}

class CardPayment : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
    }
    /// A handler with `slots` slots and as many patterns, and a key for each pattern in a row below.
    CardPaymentHandler& Make(int slots) {
        engine::Object& o = world_->CreateObject("Till");
        // Kept inactive until the slots, patterns and keys are all in the lists, so the handler
        // never wakes with half of them.
        o.SetActive(false);
        auto& h = o.AddComponent<CardPaymentHandler>();
        for (int i = 0; i < slots; ++i) {
            const std::string name = "p" + std::to_string(i);
            // Pattern "payment/p0" belongs to key "payment/key_p0", whose part after the
            // underscore is "p0" again.
            h.patternSpritesList.push_back(Named(square_, "payment/" + name));
            engine::Object& slot = world_->CreateObject("Slot " + name, &o.GetTransform());
            slot.GetTransform().SetPosition({float(i) * 1.5f, 2, 0});
            // A scale other than 1, so the test can tell whether a slot returns to its own size.
            slot.GetTransform().SetLocalScale(glm::vec3(0.8f));
            world_->CreateObject("Ring", &slot.GetTransform());
            // The slot gets no sprite here. The handler has given it a pattern by the time Make
            // returns, since KeyFor reads the sprite's name even before StartGame.
            h.patternSequenceList.emplace_back(&slot.AddComponent<engine::SpriteRenderer>());
            // The fixture's name is needed because the Make of this class hides the inherited
            // template.
            auto& key = KitFixture::Make<PaymentButtonClickHandler>(
                "Key " + name, {float(i) * 1.5f - 3, -2, 0}, [](PaymentButtonClickHandler&) {}, {1, 1},
                &o.GetTransform());
            auto* art = key.GetObject().GetComponent<engine::SpriteRenderer>();
            art->sprite = Named(square_, "payment/key_" + name);
            art->raycastTarget = false;  // the colliders alone take the taps, so closing them closes the keys
            // The name is captured by value, since the variable ends with this pass of the loop
            // and the listener is called long after.
            key.playCorrectSoundEvent.AddListener([this, name] { notes_.list.push_back("right " + name); });
            key.playWrongSoundEvent.AddListener([this, name] { notes_.list.push_back("wrong " + name); });
            h.buttonObjects.emplace_back(&key.GetObject());
            keys_[name] = &key;
        }
        h.gameOverEvent.AddListener(notes_.Note("over"));
        o.SetActive(true);
        Frames(1);
        return h;
    }
    /// The key for the pattern that slot i shows.
    PaymentButtonClickHandler& KeyFor(const CardPaymentHandler& h, int slot) {
        const std::string& name = h.patternSequenceList[size_t(slot)]->sprite->name;
        // Turns "payment/p2" into "p2" and looks that up. The name must be in keys_, because a
        // missing one would be added as a null pointer.
        return *keys_[name.substr(name.find('/') + 1)];
    }
    void Tap(const engine::Component& c) {
        Press(c.GetTransform().Position());
        Release();
    }

    std::map<std::string, PaymentButtonClickHandler*> keys_;
    Notes notes_;
};

TEST_F(CardPayment, TheCodeIsTappedInOrderAndTheGameEndsTwoSecondsAfterTheLastKey) {
    auto& h = Make(4);
    Tap(KeyFor(h, 0));
    EXPECT_THAT(notes_.list, ::testing::IsEmpty()) << "the keys are closed until the code has shown";
    h.StartGame();
    // Enough for four slots to be shown and the keys to open. The tests with two slots wait 1.5 s.
    Seconds(2.2);
    for (auto& slot : h.patternSequenceList) EXPECT_TRUE(slot->GetObject().ActiveSelf());

    // Slot 0 is due, so this key plays the wrong sound and the counter stays where it is.
    Tap(KeyFor(h, 2));  // comes later in the code
    EXPECT_EQ(0, h.Counter());
    Press(KeyFor(h, 0).GetTransform().Position());
    Seconds(0.3);
    Release();  // held too long to be a tap
    EXPECT_EQ(0, h.Counter());

    for (int slot = 0; slot < 4; ++slot) {
        Tap(KeyFor(h, slot));
        Seconds(0.3);
        // The slot is back at its own width and height, while z has become 0.
        EXPECT_EQ(glm::vec3(0.8f, 0.8f, 0), h.patternSequenceList[size_t(slot)]->GetTransform().LocalScale());
    }
    EXPECT_EQ(4, h.Counter());
    Seconds(1.5);  // 1.8 s after the last key
    EXPECT_EQ(std::count(notes_.list.begin(), notes_.list.end(), "over"), 0);
    // Brings the time since the last key to 2.2 s, just past the two seconds after which the game
    // ends.
    Seconds(0.4);
    const std::string name0 = h.patternSequenceList[0]->sprite->name.substr(8);
    // Cuts off the 8 characters of "payment/", which leaves the short name used in the notes.
    const std::string name2 = h.patternSequenceList[2]->sprite->name.substr(8);
    EXPECT_EQ(notes_.list.front(), "wrong " + name2);
    EXPECT_EQ(notes_.list.back(), "over");
    // One wrong key, four right ones and the end. The tap before the start and the long press left
    // no note.
    EXPECT_EQ(6u, notes_.list.size()) << notes_.Joined();
}

TEST_F(CardPayment, KeysTappedAfterTheLastSlotAreIgnored) {
    auto& h = Make(2);
    h.StartGame();
    Seconds(1.5);
    Tap(KeyFor(h, 0));
    Tap(KeyFor(h, 1));
    ASSERT_TRUE(h.IsComplete());
    // Removes the two right notes. The end has not been raised yet, so it must be the only note to
    // appear from here on.
    notes_.list.clear();
    Tap(KeyFor(h, 0));
    Tap(KeyFor(h, 1));
    // Asks the handler directly as well, since taps that do nothing could also mean that the keys
    // were closed.
    EXPECT_FALSE(h.CheckPattern(engine::Handle<engine::Object>(&KeyFor(h, 0).GetObject())));
    Seconds(2.5);
    EXPECT_EQ(2, h.Counter());
    EXPECT_EQ("over", notes_.Joined()) << "no sound and no second end";
}

TEST_F(CardPayment, TheNextGamesHandlerTakesOverOnceTheFirstIsGone) {
    auto& first = Make(2);
    EXPECT_EQ(&first, CardPaymentHandler::Instance().TryGet());
    world_->Destroy(first.GetObject());
    // The first handler is gone only after this frame, and the second must be made after that to
    // become the instance.
    Frames(1);
    // The pointers belong to destroyed keys, and the second handler's keys use the same names.
    keys_.clear();
    auto& second = Make(2);
    EXPECT_EQ(&second, CardPaymentHandler::Instance().TryGet());
    second.StartGame();
    Seconds(1.5);
    Tap(KeyFor(second, 0));
    EXPECT_EQ(1, second.Counter());
}

// Adds only the registration, as the two cash games share no objects.
class CashPayment : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
    }
};

TEST_F(CashPayment, OneOrTwoNotesOfEachKindShowAndTheCounterWaitsForTheirSum) {
    // The notes are drawn at random, so the bounds are checked over twelve fresh wallets.
    for (int round = 0; round < 12; ++round) {
        engine::Object& o = world_->CreateObject("Wallet");
        o.SetActive(false);
        // Starts switched off, so that finding it enabled and fully opaque at the end is the
        // handler's doing.
        o.AddComponent<engine::SpriteRenderer>().SetEnabled(false);
        // The counter sits on the handler's own object, and no field set here links the two.
        auto& counter = o.AddComponent<Counter>();
        auto& h = o.AddComponent<CashPaymentHandler>();
        for (auto* list : {&h.currencyObjectList1, &h.currencyObjectList2, &h.currencyObjectList3})
            for (int i = 0; i < 3; ++i) {
                engine::Object& note = world_->CreateObject("Note", &o.GetTransform());
                note.AddComponent<engine::SpriteRenderer>();
                note.SetActive(false);
                list->emplace_back(&note);
            }
        o.SetActive(true);
        Frames(1);
        h.StartGame();
        Seconds(1.1);
        // Three kinds with one or two notes each give a sum from 3 to 6.
        EXPECT_GE(h.Sum(), 3);
        EXPECT_LE(h.Sum(), 6);
        EXPECT_EQ(h.Sum(), counter.targetValue);
        const std::vector<engine::Handle<engine::Object>>* lists[] = {&h.currencyObjectList1, &h.currencyObjectList2,
                                                                      &h.currencyObjectList3};
        // The number drawn for a kind is the index of its last visible note: 0 shows one note and
        // 1 shows two. Numbers 0, 1 and 1 therefore show 1 + 2 + 2 = 5 notes.
        for (int kind = 0; kind < 3; ++kind)
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(i <= h.RandomCashNumbers()[size_t(kind)], (*lists[kind])[size_t(i)]->ActiveSelf());
        EXPECT_TRUE(o.GetComponent<engine::SpriteRenderer>()->Enabled());
        EXPECT_FLOAT_EQ(1, o.GetComponent<engine::SpriteRenderer>()->color.a);
        // Removed at once, so the next round starts without the old wallet.
        world_->DestroyImmediate(o);
    }
}

TEST_F(CashPayment, TheTillTakesNotesOfItsTagAndShowsOneMoreInsideUntilAllShow) {
    std::vector<engine::Object*> inner;
    auto& till = KitFixture::Make<CashContainer>("Till", {0, -2, 0},
                                                 [&](CashContainer& c) {
                                                     c.tagToCompare = "cash";
                                                     for (int i = 0; i < 2; ++i) {
                                                         engine::Object& n =
                                                             world_->CreateObject("Inner", &c.GetTransform());
                                                         n.SetActive(false);
                                                         inner.push_back(&n);
                                                         c.innerObjectList.emplace_back(&n);
                                                     }
                                                 },
                                                 {3, 2});
    int taken = 0, refused = 0;
    // The return type is spelled out because plain auto would drop the reference and return a copy
    // of the component.
    auto note = [&](const std::string& tag) -> Draggable& {
        auto& d = KitFixture::Make<Draggable>("Note", {0, 2, 0}, [&](Draggable& d) {
            d.tagToCompare = tag;
            d.dragDelay = 0;
        });
        d.onCorrectHandledEvent.AddListener([&] { ++taken; });
        d.onIncorrectHandledEvent.AddListener([&] { ++refused; });
        return d;
    };
    auto& coin = note("coin");
    Drag({0, 2, 0}, {0, -2, 0});
    Seconds(0.7);
    EXPECT_EQ(0, taken);
    EXPECT_EQ(1, refused);
    // The notes all start at the same spot, so the refused coin has to go before the next one is
    // made there.
    world_->DestroyImmediate(coin.GetObject());
    for (int i = 0; i < 3; ++i) {
        auto& n = note("cash");
        Drag({0, 2, 0}, {0, -2, 0});
        // The note is destroyed straight after the drop, so the three payments counted below must
        // have been told during the drag itself.
        world_->DestroyImmediate(n.GetObject());
        Frames(1);
    }
    Seconds(1.1);
    EXPECT_EQ(3, taken) << "a note beyond the inner ones is still paid";
    // The third payment finds both inner notes already showing, so the number stays at 2.
    EXPECT_EQ(2, till.Shown());
    for (auto* n : inner) EXPECT_TRUE(n->ActiveSelf());
    // Holds only after the wait above, when the last inner note has reached its full size.
    EXPECT_EQ(glm::vec3(1), inner[1]->GetTransform().LocalScale());
}

}  // namespace
}  // namespace paymenttest
}  // namespace kittest
