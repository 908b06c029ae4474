// The memory game: the faces dealt in pairs over a shuffled grid, turning two at a time, and a held card that is
// turned back while its partner turns.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "../GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/MemoryMatch/MemoryCard.h"
#include "BexaBase/GameTemplates/MemoryMatch/MemoryMatchManager.h"
#include "BexaBase/GameTemplates/MemoryMatch/Register.h"

namespace kittest {
namespace memorymatchtest {
namespace {

using namespace BexaBase::GameTemplates::MemoryMatch;

// Plays the memory game through real taps on a small world. SetUp builds one card template, and
// Deal hands it to a manager along with a grid size and a set of named faces, then runs a frame so
// that the cards lie on the board. The tests find the cards through the board's children, group
// them by face, tap them and let time pass for the turns. What the manager raises is gathered in
// events_ in the order it comes, so a test can check the sequence as well as the count.
class Memory : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        Register();
        card_ = &world_->CreateObject("Card");  // the template, out of sight
        card_->GetTransform().SetPosition({100, 100, 0});
        card_->AddComponent<engine::physics2d::BoxCollider2D>();
        auto& back = card_->AddComponent<engine::SpriteRenderer>();
        back.sprite = square_;
        engine::Object& front = world_->CreateObject("Front", &card_->GetTransform());
        auto& face = front.AddComponent<engine::SpriteRenderer>();
        auto& memory = card_->AddComponent<MemoryCard>();
        memory._backFace = engine::Handle<engine::SpriteRenderer>(&back);
        memory._frontFace = engine::Handle<engine::SpriteRenderer>(&face);
        memory._hideBackFaceOnFlip = true;
        board_ = &world_->CreateObject("Board");
    }
    MemoryMatchManager& Deal(int columns, int rows, int faces) {
        // The names start at "face 0" on each call and are appended to faces_, so a second Deal in
        // the same test would hand the manager repeated names. The tests later find the same names
        // in TagToCompare.
        for (int i = 0; i < faces; ++i) {
            auto sprite = std::make_shared<engine::Sprite>(*square_);
            sprite->name = "face " + std::to_string(i);
            faces_.push_back(sprite);
        }
        engine::Object& o = world_->CreateObject("Memory");
        // The object stays inactive while its fields are filled in, so the manager wakes with its
        // grid, template and faces in place. The frame after activation gives it time to deal.
        o.SetActive(false);
        auto& m = o.AddComponent<MemoryMatchManager>();
        m._cardGridDimensions = {columns, rows};
        m._cardSpacing = 1.5f;
        m._cardTemplate = engine::Handle<engine::Object>(card_);
        m._cardBoardTransform = engine::Handle<engine::Transform>(&board_->GetTransform());
        m._frontFaceSprites = faces_;
        m.OnPairComplete.AddListener([this] { events_.push_back("pair"); });
        m.OnGameComplete.AddListener([this] { events_.push_back("complete"); });
        o.SetActive(true);
        Frames(1);
        return m;
    }
    std::vector<MemoryCard*> Cards() {
        std::vector<MemoryCard*> out;
        for (engine::Object* o : board_->GetTransform().ChildObjects()) out.push_back(o->GetComponent<MemoryCard>());
        return out;
    }
    /// The cards showing each face, in the order dealt.
    std::map<std::string, std::vector<MemoryCard*>> ByFace() {
        std::map<std::string, std::vector<MemoryCard*>> out;
        for (MemoryCard* c : Cards()) out[c->TagToCompare].push_back(c);
        return out;
    }
    void Tap(MemoryCard& card) {
        Press(card.GetTransform().Position());
        Release();
    }
    void TapAndTurn(MemoryCard& card) {
        Tap(card);
        // A turn is still under way 0.2 s after the tap and over by 0.8 s, so after this wait the
        // card's side can be checked.
        Seconds(0.8);
    }

    engine::Object* card_ = nullptr;
    engine::Object* board_ = nullptr;
    std::vector<std::shared_ptr<const engine::Sprite>> faces_;
    std::vector<std::string> events_;
};

TEST_F(Memory, FacesGoOutInPairsWrappingRoundTooFewAndTheGridIsCentredAndShuffled) {
    Deal(4, 4, 3);
    auto cards = Cards();
    ASSERT_EQ(16u, cards.size());
    std::vector<std::string> dealt;
    std::set<std::pair<float, float>> places;
    for (MemoryCard* c : cards) {
        dealt.push_back(c->TagToCompare);
        places.insert({c->GetTransform().Position().x, c->GetTransform().Position().y});
        EXPECT_TRUE(c->IsFaceDown());
    }
    // Sixteen places take eight pairs, and pair k gets face k % 3, so faces 0 and 1 are dealt six
    // cards each and face 2 four.
    EXPECT_THAT(dealt,
                ::testing::ElementsAre("face 0", "face 0", "face 1", "face 1", "face 2", "face 2", "face 0", "face 0",
                                       "face 1", "face 1", "face 2", "face 2", "face 0", "face 0", "face 1", "face 1"));
    EXPECT_EQ(16u, places.size());
    // Pairs sort by x and then y, so the first is the lower left corner. With four columns 1.5
    // apart it lies at -(4 - 1) / 2 * 1.5 = -2.25, which a float holds exactly.
    EXPECT_EQ(std::make_pair(-2.25f, -2.25f), *places.begin());
    int inGridOrder = 0;
    for (size_t j = 0; j < cards.size(); ++j) {
        const glm::vec3 p = cards[j]->GetTransform().Position();
        // Counts the cards lying where an unshuffled deal would put them, row by row. Card 5, for
        // example, would be in column 1 of row 1, at (-0.75, -0.75).
        inGridOrder += p.x == -2.25f + 1.5f * float(j % 4) && p.y == -2.25f + 1.5f * float(j / 4);
    }
    EXPECT_LT(inGridOrder, 8) << "the places are shuffled";
}

TEST_F(Memory, AnOddGridLeavesOneCardOutAndEndsAfterTheWholePairsBeforeTheLastPulse) {
    Deal(3, 3, 5);
    auto faces = ByFace();
    int pulses = 0;
    for (MemoryCard* c : Cards())
        c->OnCorrectEvent.AddListener([&] {
            events_.push_back("pulse");
            ++pulses;
        });
    // Nine places hold four whole pairs and a single card of face 4, which is never tapped here.
    for (int face = 0; face < 4; ++face) {
        auto& pair = faces["face " + std::to_string(face)];
        ASSERT_EQ(2u, pair.size());
        TapAndTurn(*pair[0]);
        TapAndTurn(*pair[1]);
        EXPECT_TRUE(pair[0]->HasLockedIn && pair[1]->HasLockedIn);
    }
    EXPECT_EQ(1u, faces["face 4"].size());
    EXPECT_EQ(8, pulses);
    // Four pairs give one "pair" and two pulses each, which is 12, and "complete" makes 13. The
    // first three pairs fill entries 0 to 8, the last "pair" is entry 9, "complete" is 10 and the
    // last two pulses follow.
    ASSERT_EQ(13u, events_.size());
    EXPECT_EQ("complete", events_[10]) << "raised before the last pair's pulses";
}

TEST_F(Memory, AWrongPairShakesAndTurnsBackAndTheSameCardTwiceClosesIt) {
    auto& m = Deal(2, 2, 2);
    auto faces = ByFace();
    MemoryCard& a = *faces["face 0"][0];
    MemoryCard& b = *faces["face 1"][0];
    TapAndTurn(a);
    EXPECT_FALSE(a.IsFaceDown());
    EXPECT_EQ(&a, m.HeldCard().TryGet());
    TapAndTurn(a);
    EXPECT_TRUE(a.IsFaceDown());
    EXPECT_FALSE(m.HeldCard());

    int wrongs = 0;
    // Added only now, so that closing the card by a second tap is not in the count.
    a.OnIncorrectEvent.AddListener([&] { ++wrongs; });
    TapAndTurn(a);
    TapAndTurn(b);
    EXPECT_EQ(1, wrongs);
    // The mistake has been told by now, but the shake and the turn back need more time.
    Seconds(1.5);
    EXPECT_TRUE(a.IsFaceDown() && b.IsFaceDown());
    EXPECT_FALSE(m.HeldCard());
    EXPECT_THAT(events_, ::testing::IsEmpty()) << "a mistake costs nothing";
}

TEST_F(Memory, TheHeldCardTurnedBackWhileItsPartnerTurnsIsNeitherLockedNorHeld) {
    auto& m = Deal(2, 2, 2);
    // This must be a copy, because the map that ByFace returns is gone at the end of the
    // statement.
    auto pair = ByFace()["face 0"];
    TapAndTurn(*pair[0]);
    Tap(*pair[1]);
    Seconds(0.2);
    Tap(*pair[0]);  // the held card, while its partner is still turning
    Seconds(1.5);
    EXPECT_FALSE(pair[0]->HasLockedIn);
    EXPECT_TRUE(pair[0]->IsFaceDown());
    EXPECT_THAT(events_, ::testing::IsEmpty());
    EXPECT_EQ(pair[1], m.HeldCard().TryGet()) << "the partner, open, waits for its match";
    // The partner is now the held card, so turning the first one again completes the pair from the
    // other side.
    TapAndTurn(*pair[0]);
    EXPECT_TRUE(pair[0]->HasLockedIn && pair[1]->HasLockedIn);
    EXPECT_THAT(events_, ::testing::ElementsAre("pair"));
}

TEST_F(Memory, ALockedCardNeitherTurnsNorCallsBackAndAnEmptyCompletionIsSkipped) {
    Deal(2, 2, 2);
    auto pair = ByFace()["face 1"];
    TapAndTurn(*pair[0]);
    TapAndTurn(*pair[1]);
    ASSERT_TRUE(pair[0]->HasLockedIn);
    int taps = 0;
    pair[0]->OnTapEvent.AddListener([&] { ++taps; });
    bool called = false;
    // Calls the flip directly, past the tap handling, to show that the lock holds there too and
    // that the callback is dropped, not delayed.
    pair[0]->FlipCard([&] { called = true; });
    Tap(*pair[0]);
    Seconds(1);
    EXPECT_FALSE(called);
    EXPECT_FALSE(pair[0]->IsFaceDown());
    EXPECT_EQ(1, taps) << "a tap on a locked card is still heard";

    MemoryCard& other = *ByFace()["face 0"][0];
    other.FlipCard({});
    Seconds(1);
    EXPECT_FALSE(other.IsFaceDown()) << "turned, with nothing to call after";
}

}  // namespace
}  // namespace memorymatchtest
}  // namespace kittest
