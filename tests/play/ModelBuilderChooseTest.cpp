// The bakery counter's cake by touch, from the menus to the end: a sponge chosen and then changed for another, the
// green button on to the icing and the top, and the last press ending the game. Leaving with a row on show leaves
// nothing behind and no sound. Pictures before and during play when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "games/object_creator/ObjectCreatorTypeB.h"

namespace playtest {
namespace modelbuilderchoosetest {
namespace {

const std::vector<std::string> kGameObjects{"Stand", "Choices", "Vanilla Sponge(Clone)", "Hint Hand"};

class CakeChoice : public SizedPlaythrough {
protected:
    static engine::World& World() { return engine::World::Current(); }
    static const ObjectCreator::ObjectCreatorTypeB& Creator() {
        return *World().Find("ModelBuilderChoose/Choices")->GetComponent<ObjectCreator::ObjectCreatorTypeB>();
    }
    static bool OnCake(const std::string& part) {
        const engine::Object* o = World().Find("ModelBuilderChoose/Stand/Cake/" + part);
        return o && o->ActiveSelf();
    }
    static std::string OnScreen(glm::vec3 at) {
        const glm::vec2 s = engine::Camera::Main3D()->WorldToScreen(at);
        return fmt::format("{:.4f},{:.4f}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
    }
    /// Taps the offered choice `i` of the row now on show.
    void Choose(size_t i) {
        const auto& row = Creator().ActiveParts();
        ASSERT_LT(i, row.size());
        ASSERT_TRUE(Driver().Tap(OnScreen(row[i]->GetTransform().Position() + glm::vec3(0, 0.5f, 0)))) << Output();
        Driver().Wait(0.4);
    }
    void Next() {
        ASSERT_TRUE(Driver().Tap("ModelBuilderChoose/UI/Next")) << Output();
        Driver().Wait(1.8);
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("ModelBuilderChoose")) << Output();
        Driver().Wait(1.5);
    }
};

TEST_P(CakeChoice, ALayerAtATimeIsChosenAndChangedUntilTheTopEndsTheGame) {
    OpenGame();
    Shot("model-builder-choose-start");
    EXPECT_TRUE(OnCake("Sponge Ghost"));
    EXPECT_FALSE(World().Find("ModelBuilderChoose/UI/Next")) << "no way on before a choice";

    Choose(0);
    EXPECT_TRUE(OnCake("Vanilla Sponge"));
    EXPECT_FALSE(OnCake("Sponge Ghost"));
    Choose(1);  // a change of mind
    EXPECT_TRUE(OnCake("Chocolate Sponge"));
    EXPECT_FALSE(OnCake("Vanilla Sponge"));
    Next();
    EXPECT_EQ(1, Creator().GroupIndex());
    Choose(1);
    EXPECT_TRUE(OnCake("Pink Icing"));
    Shot("model-builder-choose-play");
    Next();
    Choose(2);
    EXPECT_TRUE(OnCake("Candles"));
    EXPECT_TRUE(Saw("] sound pop")) << Output();
    Next();
    EXPECT_TRUE(Saw("] sound right")) << Output();
    Shot("model-builder-choose-done");
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(CakeChoice, LeavingWithARowOnShowLeavesNothingBehind) {
    OpenGame();
    Choose(2);
    LeaveGame();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, CakeChoice, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace modelbuilderchoosetest
}  // namespace playtest
