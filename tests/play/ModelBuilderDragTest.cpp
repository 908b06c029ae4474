// The burger stand's build by touch, from the menus to the end: a part let go on the bare counter, or just beside
// the burger with its middle off it, flies back to its plate, a swipe turns the board, and each part dragged onto the
// burger settles into its place until the top bun is on and the game ends. A game left with a part in the finger leaves
// nothing behind and no sound, and the next burger still turns under a swipe. Pictures before and during play when
// GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "games/object_creator/ObjectCreatorTypeA.h"

namespace playtest {
namespace modelbuilderdragtest {
namespace {

const std::vector<std::string> kGameObjects{"Board", "Tray", "Bottom Bun(Clone)", "Patty(Clone)", "Hint Hand"};

class BurgerBuild : public SizedPlaythrough {
protected:
    static engine::World& World() { return engine::World::Current(); }
    static ObjectCreator::ObjectCreatorTypeA& Creator() {
        return *World().Find("ModelBuilderDrag/Tray")->GetComponent<ObjectCreator::ObjectCreatorTypeA>();
    }
    /// The parts waiting on the plates now.
    static std::vector<engine::Object*> Waiting() {
        std::vector<engine::Object*> out;
        for (engine::Object* o : World().Find("ModelBuilderDrag/Tray")->GetTransform().ChildObjects())
            if (o->ActiveSelf()) out.push_back(o);
        return out;
    }
    static std::string OnScreen(glm::vec3 at) {
        const glm::vec2 s = engine::Camera::Main3D()->WorldToScreen(at);
        return fmt::format("{:.4f},{:.4f}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
    }
    static glm::vec3 Board() { return World().Find("ModelBuilderDrag/Board")->GetTransform().Position(); }
    static float BoardTurn() { return World().Find("ModelBuilderDrag/Board")->GetTransform().Euler().y; }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("ModelBuilderDrag")) << Output();
        Driver().Wait(1.5);
    }
    void Carry(const engine::Object& part, glm::vec3 to) {
        ASSERT_TRUE(Driver().Drag(OnScreen(part.GetTransform().Position()), OnScreen(to), 0.8)) << Output();
        Driver().Wait(0.9);
    }
    /// A swipe along the front of the counter, clear of the board and the plates.
    void Swipe() {
        ASSERT_TRUE(Driver().Drag(OnScreen({-3, 0, -3.6}), OnScreen({3, 0, -3.6}), 0.6)) << Output();
        Driver().Wait(0.3);
    }
};

TEST_P(BurgerBuild, EachPartDraggedOntoTheBurgerSettlesThereUntilTheTopBunEndsTheGame) {
    OpenGame();
    Shot("model-builder-drag-start");
    auto waiting = Waiting();
    ASSERT_EQ(3u, waiting.size());

    // Let go on the bare counter: back to its plate.
    const engine::Handle<engine::Object> first(waiting.front());
    const glm::vec3 home = first->GetTransform().Position();
    Carry(*first, {2.5f, 0, -3.8f});
    ASSERT_TRUE(first);
    EXPECT_LT(glm::distance(home, first->GetTransform().Position()), 0.01f);
    EXPECT_EQ(0, Creator().PartsPlaced());
    EXPECT_TRUE(Saw("] sound whoosh")) << Output();
    // Beside the burger, the part's edge over the bun but its middle on the counter: no place of its own there.
    Carry(*first, Board() + glm::vec3(-3.2f, 0, 0));
    ASSERT_TRUE(first);
    EXPECT_LT(glm::distance(home, first->GetTransform().Position()), 0.01f);
    EXPECT_EQ(0, Creator().PartsPlaced());

    const float before = BoardTurn();
    Swipe();
    EXPECT_GT(std::abs(BoardTurn() - before), 5) << "a swipe turns the board";

    for (int placed = 1; placed <= 6; ++placed) {
        SCOPED_TRACE(placed);
        waiting = Waiting();
        ASSERT_FALSE(waiting.empty());
        Carry(*waiting.front(), Board());
        EXPECT_EQ(placed, Creator().PartsPlaced());
        if (placed == 2) Shot("model-builder-drag-play");
    }
    EXPECT_TRUE(Saw("] sound pop")) << Output();
    EXPECT_TRUE(Saw("] sound right")) << Output();
    Shot("model-builder-drag-done");
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(BurgerBuild, LeavingWithAPartInTheFingerLeavesNothingBehindAndTheNextBurgerStillTurns) {
    OpenGame();
    engine::Object& part = *Waiting().front();
    ASSERT_TRUE(Driver().Press(OnScreen(part.GetTransform().Position()))) << Output();
    ASSERT_TRUE(Driver().Move(OnScreen({0, 0, -2}), 0.3)) << Output();
    Driver().Back();
    Driver().Wait(0.8);
    ASSERT_TRUE(Driver().Release()) << Output();
    ConfirmLeave();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());

    OpenGame();
    const float before = BoardTurn();
    Swipe();
    EXPECT_GT(std::abs(BoardTurn() - before), 5);
}

INSTANTIATE_TEST_SUITE_P(Sizes, BurgerBuild, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace modelbuilderdragtest
}  // namespace playtest
