// The size-sorting game's turns: the portions' places swapping every turn, a single character that eats both sizes
// and never hangs the game, a wrong-drop listener added once however often a portion is served, and a portion
// counted once whatever its food sounds like.

#include <gtest/gtest.h>

#include "../../BexaBase/GameUtils/KitFixture.h"
#include "BexaBase/GameTemplates/PathTapping/Register.h"
#include "BexaBase/GameUtils/Container.h"
#include "BexaBase/GameUtils/Draggable.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Object.h"
#include "games/Families.h"
#include "games/minigames/SizeSortingCharacter.h"
#include "games/minigames/SizeSortingGameManager.h"

namespace kittest {
namespace sizesortingtest {
namespace {

using BexaBase::GameUtils::Container;
using BexaBase::GameUtils::Draggable;
using MiniGames::FoodType;
using MiniGames::SizeSortingCharacter;
using MiniGames::SizeSortingGameManager;

class SizeSorting : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        BexaBase::GameTemplates::PathTapping::Register();  // the family builds on the tapping template
        games::minigames::Register();
    }
    engine::Object& Holder(const std::string& name, int children) {
        engine::Object& o = world_->CreateObject(name);
        for (int i = 0; i < children; ++i) {
            engine::Object& c = world_->CreateObject(name + " " + std::to_string(i), &o.GetTransform());
            c.GetTransform().SetLocalPosition({i == 0 ? -3.f : 3.f, 0, 0});
        }
        return o;
    }
    /// A manager with `characters` kinds of character and one food of each type given, started.
    SizeSortingGameManager& Manager(int characters, std::vector<FoodType> foods) {
        engine::Object& asleep = world_->CreateObject("Asleep");
        asleep.SetActive(false);
        engine::Object& o = world_->CreateObject("Manager");
        o.SetActive(false);
        auto& m = o.AddComponent<SizeSortingGameManager>();
        m._characterSpawnPoints = &Holder("Sides", 2).GetTransform();
        m._foodSpawnPoints = &Holder("Places", 2).GetTransform();
        m._characterExitDelay = 1;
        for (int i = 0; i < characters; ++i) {
            engine::Object& c = world_->CreateObject("Character " + std::to_string(i), &asleep.GetTransform());
            auto& who = c.AddComponent<SizeSortingCharacter>();
            engine::Object& mouth = world_->CreateObject("Mouth", &c.GetTransform());
            mouth.AddComponent<engine::physics2d::BoxCollider2D>();
            who._container = &mouth.AddComponent<Container>();
            m._characters.emplace_back(c);
        }
        for (size_t i = 0; i < foods.size(); ++i) {
            engine::Object& f = world_->CreateObject("Food " + std::to_string(i), &asleep.GetTransform());
            engine::Object& piece = world_->CreateObject("Piece", &f.GetTransform());
            piece.AddComponent<engine::physics2d::CircleCollider2D>();
            piece.AddComponent<Draggable>();
            m._foodItems.push_back({engine::Handle<engine::Object>(f), glm::vec4(1), glm::vec4(1), foods[i]});
        }
        o.SetActive(true);
        Frames(1);
        return m;
    }
    /// The portion of this size served now.
    static Draggable& Portion(const std::string& size) {
        for (auto* d : engine::World::Current().FindComponents<Draggable>())
            if (d->tagToCompare == size && d->GetObject().ActiveInHierarchy()) return *d;
        throw std::runtime_error("no " + size + " portion");
    }
    static int WrongDropListeners() {
        int n = 0;
        for (auto* d : engine::World::Current().FindComponents<Draggable>())
            n += d->onIncorrectHandledEvent.ListenerCount();
        return n;
    }
    /// Both portions dropped on their mouths, as the mouths' containers report it.
    static void FeedBoth(SizeSortingGameManager& m) {
        m.LeftCharacter()->FeedContainer()->onHandleInteraction.Raise(&Portion("big").GetTransform());
        m.RightCharacter()->FeedContainer()->onHandleInteraction.Raise(&Portion("small").GetTransform());
    }
};

TEST_F(SizeSorting, OneCharacterEatsBothSizesAndThePlacesSwapEveryTurn) {
    auto& m = Manager(1, {FoodType::Fruits, FoodType::Food});
    m.InitializeGame();
    Seconds(1);
    ASSERT_TRUE(m.LeftCharacter() && m.RightCharacter());
    EXPECT_NE(m.LeftCharacter(), m.RightCharacter()) << "a big and a small copy of the one there is";
    EXPECT_EQ("Places 0", Portion("big").GetObject().Parent()->Parent()->Name()) << "turn 1: big at place 0";
    EXPECT_EQ("Places 1", Portion("small").GetObject().Parent()->Parent()->Name());
    EXPECT_TRUE(Portion("big").isDraggable) << "once it has come up";
    FeedBoth(m);
    Seconds(0.5);
    EXPECT_FALSE(m.LeftCharacter() && m.LeftCharacter()->GetObject().ActiveInHierarchy() &&
                 m.LeftCharacter()->GetTransform().LocalPosition().y < -1)
        << "they stay for the exit delay";
    Seconds(2.5);
    EXPECT_EQ(2, m._counterFood) << "the next turn came";
    EXPECT_TRUE(m.LeftCharacter()->GetObject().ActiveInHierarchy());
    EXPECT_EQ("Places 1", Portion("big").GetObject().Parent()->Parent()->Name()) << "turn 2: the places swap";
}

TEST_F(SizeSorting, AWrongDropIsHeardOnceAndAPortionCountsOnceWhateverItsFoodSounds) {
    // A food with no eating sound of its own still counts, and its turn ends.
    auto& m = Manager(3, {FoodType::None});
    m.InitializeGame();
    Seconds(1);
    const int listeners = WrongDropListeners();
    EXPECT_GT(listeners, 0);
    for (int turn = 1; turn <= 3; ++turn) {
        Draggable& big = Portion("big");
        m.LeftCharacter()->FeedContainer()->onHandleInteraction.Raise(&big.GetTransform());
        m.LeftCharacter()->FeedContainer()->onHandleInteraction.Raise(&big.GetTransform());
        EXPECT_EQ(1, m._foodEaten) << "the same portion twice is eaten once";
        EXPECT_FALSE(big.isDraggable) << "nor dragged again";
        m.RightCharacter()->FeedContainer()->onHandleInteraction.Raise(&Portion("small").GetTransform());
        EXPECT_EQ(0, m._foodEaten) << "turn " << turn << " is over";
        Seconds(2.5);  // they leave, and the next pair comes with the next portions
        EXPECT_EQ(listeners, WrongDropListeners()) << "turn " << turn << " added no wrong-drop listener";
    }
    EXPECT_EQ(4, m._counterFood) << "each turn went on to the next";
}

}  // namespace
}  // namespace sizesortingtest
}  // namespace kittest
