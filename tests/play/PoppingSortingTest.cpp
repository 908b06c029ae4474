// The garden's bubbles by touch, from the menus to the end: a corn cob burst out over the apples' basket is tossed
// back out with the wrong sound, and each crop burst out over its own basket stays there until two of each are in
// and the game ends. Leaving with bubbles in the air leaves nothing behind and no sound. Pictures before and during
// play when GILVO_PICTURES names a folder.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "games/popping_sorting/BubbleMovement.h"
#include "games/popping_sorting/PoppingSortingGameManager.h"

namespace playtest {
namespace poppingsortingtest {
namespace {

using PoppingSortingGame::BubbleMovement;
using PoppingSortingGame::PoppingSortingGameManager;

struct BasketOf {
    const char* kind;
    float x;
};
constexpr BasketOf kBaskets[] = {{"Apple", -4.4f}, {"Corn", 0}, {"Carrot", 4.4f}};
/// How far from a basket's middle a crop let fall still drops in.
constexpr float kOverBasket = 0.5f;

class PoppingSortingPlay : public SizedPlaythrough {
protected:
    static engine::World& World() { return engine::World::Current(); }
    static const PoppingSortingGameManager& Counters() {
        return *World().Find("PoppingSorting/Counters")->GetComponent<PoppingSortingGameManager>();
    }
    static int Score(int basket) {
        const auto& c = Counters();
        return basket == 0 ? c.ScoreA() : basket == 1 ? c.ScoreB() : c.ScoreC();
    }
    static std::string OnScreen(glm::vec3 at) {
        const glm::vec2 s = engine::Camera::Main3D()->WorldToScreen(at);
        return fmt::format("{:.4f},{:.4f}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
    }
    /// A drifting bubble of `kind` over the basket `basket`, or null.
    static engine::Object* Over(const std::string& kind, int basket) {
        for (engine::Object* b : World().Find("PoppingSorting/Bubbles")->GetTransform().ChildObjects()) {
            const auto* movement = b->GetComponent<BubbleMovement>();
            if (!movement || !movement->IsMoving || b->Name() != kind + " Bubble(Clone)") continue;
            if (std::abs(b->GetTransform().Position().x - kBaskets[basket].x) < kOverBasket) return b;
        }
        return nullptr;
    }
    /// Waits for a bubble of `kind` over `basket` and bursts it; false when none came in time.
    bool Burst(const std::string& kind, int basket, double seconds = 40) {
        for (double waited = 0; waited < seconds; waited += 0.1) {
            if (engine::Object* bubble = Over(kind, basket)) {
                const glm::vec3 crop = bubble->GetTransform().ChildObjects().back()->GetTransform().Position();
                return Driver().Tap(OnScreen(crop));
            }
            Driver().Wait(0.1);
        }
        return false;
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("PoppingSorting")) << Output();
        Driver().Wait(1.5);
    }
};

TEST_P(PoppingSortingPlay, CropsBurstOutOverTheirOwnBasketsStayUntilTwoOfEachAreIn) {
    OpenGame();
    Shot("popping-sorting-start");

    // A corn cob over the apples is thrown back out.
    size_t before = lines_.size();
    ASSERT_TRUE(Burst("Corn", 0)) << Output();
    Driver().Wait(2);
    EXPECT_TRUE(Saw("sound pop", before)) << Output();
    EXPECT_TRUE(Saw("sound wrong", before)) << Output();
    EXPECT_EQ(0, Score(0));
    Shot("popping-sorting-play");

    for (int round = 0; round < 40 && !Saw("3D game finished"); ++round)
        for (int basket = 0; basket < 3; ++basket) {
            if (Score(basket) >= 2) continue;
            if (Burst(kBaskets[basket].kind, basket, 1)) Driver().Wait(1.5);
        }
    EXPECT_TRUE(Driver().Until("log", "3D game finished")) << Output();
    for (int basket = 0; basket < 3; ++basket) EXPECT_EQ(2, Score(basket)) << kBaskets[basket].kind;
    EXPECT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
}

TEST_P(PoppingSortingPlay, LeavingWithBubblesInTheAirLeavesNothingBehind) {
    OpenGame();
    Driver().Wait(3);
    LeaveGame();
    EXPECT_TRUE(LeftBehind(Driver().World(), {"Bubbles", "Blower", "Apple Bubble(Clone)", "Corn Bubble(Clone)",
                                              "Carrot Bubble(Clone)", "Hint Hand"})
                    .empty());
    EXPECT_TRUE(SoundingSources(Driver().World()).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PoppingSortingPlay, ::testing::ValuesIn(kArcadeSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace poppingsortingtest
}  // namespace playtest
