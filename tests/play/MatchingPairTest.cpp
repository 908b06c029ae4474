// The picnic's matching pairs by touch, from the menus to the end: a tomato and a cheese wedge in the basket jump
// back onto the blanket, the first food taken out of the basket and brought back in is not its own pair, and each
// pair of the same food goes until the blanket is empty and the game ends. Leaving with a food in the basket leaves
// nothing behind and no sound. Pictures before and during play when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "games/matching_pair/Basket.h"
#include "games/matching_pair/Objects.h"

namespace playtest {
namespace matchingpairtest {
namespace {

const std::vector<std::string> kGameObjects{"Heap", "Basket", "Pantry", "Tomato(Clone)", "Hint Hand"};

class MatchingPairs : public SizedPlaythrough {
protected:
    static engine::World& World() { return engine::World::Current(); }
    /// The foods still on the blanket with this tag.
    static std::vector<MatchingPair::Objects*> OnBlanket(const std::string& tag) {
        std::vector<MatchingPair::Objects*> out;
        for (engine::Object* o : World().Find("MatchingPair/Heap")->GetTransform().ChildObjects())
            if (auto* food = o->GetComponent<MatchingPair::Objects>(); food && food->Tag() == tag) out.push_back(food);
        return out;
    }
    static int Left() { return World().Find("MatchingPair/Heap")->GetTransform().ChildCount(); }
    static const MatchingPair::Basket& Basket() {
        return *World().Find("MatchingPair/Basket")->GetComponent<MatchingPair::Basket>();
    }
    static std::string OnScreen(glm::vec3 at) {
        const glm::vec2 s = engine::Camera::Main3D()->WorldToScreen(at);
        return fmt::format("{:.4f},{:.4f}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
    }
    static std::string At(const MatchingPair::Objects& food) { return OnScreen(food.GetTransform().Position()); }
    static std::string IntoBasket() {
        return OnScreen(World().Find("MatchingPair/Basket")->GetTransform().Position() + glm::vec3(0, 0.8f, 0));
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("MatchingPair")) << Output();
        Driver().Wait(2);
    }
    void Carry(const MatchingPair::Objects& food) {
        ASSERT_TRUE(Driver().Drag(At(food), IntoBasket(), 0.7)) << Output();
        Driver().Wait(0.5);
    }
};

TEST_P(MatchingPairs, PairsOfTheSameFoodGoIntoTheBasketUntilTheBlanketIsEmpty) {
    OpenGame();
    Shot("matching-pair-start");
    ASSERT_EQ(8, Left());

    // A wrong pair: both jump back onto the blanket.
    Carry(*OnBlanket("tomato").front());
    EXPECT_EQ(7, Left());
    Shot("matching-pair-one-in");
    Carry(*OnBlanket("cheese").front());
    Driver().Wait(1.2);
    EXPECT_EQ(8, Left());
    EXPECT_TRUE(Basket().CollectedObjects().empty());
    EXPECT_TRUE(Saw("] sound wrong")) << Output();

    // The first food out of the basket and back in again stays one food waiting for its pair.
    MatchingPair::Objects& first = *OnBlanket("mushroom").front();
    Carry(first);
    ASSERT_TRUE(Driver().Drag(At(first), OnScreen({0, 0, 1}), 0.6)) << Output();
    Driver().Wait(0.4);
    ASSERT_TRUE(Driver().Drag(At(first), IntoBasket(), 0.6)) << Output();
    Driver().Wait(0.5);
    EXPECT_EQ(1u, Basket().CollectedObjects().size());
    EXPECT_EQ(7, Left());
    Carry(*OnBlanket("mushroom").front());
    EXPECT_EQ(6, Left());
    EXPECT_TRUE(Basket().CollectedObjects().empty());

    for (const char* tag : {"tomato", "cheese", "carrot"}) {
        SCOPED_TRACE(tag);
        for (int i = 0; i < 2; ++i) {
            auto foods = OnBlanket(tag);
            ASSERT_FALSE(foods.empty());
            Carry(*foods.front());
        }
        EXPECT_TRUE(OnBlanket(tag).empty());
    }
    EXPECT_EQ(0, Left());
    EXPECT_TRUE(Saw("] sound right")) << Output();
    Driver().Wait(0.5);
    Shot("matching-pair-done");
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(MatchingPairs, LeavingWithAFoodInTheBasketLeavesNothingBehind) {
    OpenGame();
    Carry(*OnBlanket("carrot").front());
    LeaveGame();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchingPairs, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace matchingpairtest
}  // namespace playtest
