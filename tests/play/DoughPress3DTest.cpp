// The dough press game by touch: press the dough flat, bake it golden, cut it, and back to the games; and leaving
// in the middle of the bake.

#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "Cook3DPlay.h"
#include "PlayFixture.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "games/cook3d/ChangePizzaMaterial.h"

namespace playtest {
namespace doughpress3dtest {
namespace {

const std::vector<std::string> kGameObjects{"Dough", "Press", "Oven", "Cutter", "Cut Pizza", "Hint Hand"};

class DoughPress : public Playthrough {
protected:
    /// An object of the game, active or not.
    engine::Object& Get(const std::string& name) {
        engine::Object* root = Driver().World().Find("DoughPress3D");
        engine::Object* o = root && name != "DoughPress3D" ? root->Find(name) : root;
        if (!o) throw std::runtime_error("no " + name);
        return *o;
    }
    std::string Step() { return Get("DoughPress3D").GetComponent<engine::Animator>()->GetCurrentState().name; }
    bool Hinting() { return Get("Hint Hand").GetComponent<BexaBase::GameUtils::HandTutorialHandler>()->Showing(); }
    int Count(const std::string& text) const {
        int n = 0;
        for (auto& l : lines_) n += l.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(DoughPress, PressBakeAndCutByTouchThenBackToTheGames) {
    ASSERT_TRUE(Driver().Open("DoughPress3D")) << Output();
    Driver().Wait(0.5);
    EXPECT_EQ(Step(), "Wait Press");
    EXPECT_TRUE(Hinting());
    engine::Object& dough = Get("Dough");
    engine::Object& pizza = Get("Pizza");

    // Out of turn the oven only clicks and bounces; a finger that slides off the press before it lifts does nothing.
    ASSERT_TRUE(Driver().Tap("Oven")) << Output();
    ASSERT_TRUE(Driver().Press("Press")) << Output();
    ASSERT_TRUE(Driver().Move("0.5,0.95", 0.3));
    ASSERT_TRUE(Driver().Release());
    Driver().Wait(1);
    EXPECT_EQ(Step(), "Wait Press");
    EXPECT_TRUE(dough.ActiveSelf());
    EXPECT_GE(Count("] sound click"), 1) << Output();

    // The press comes down: the dough squashes flat and the base spreads out. The stale oven tap is forgotten.
    ASSERT_TRUE(Driver().Tap("Press"));
    Driver().Wait(2);
    EXPECT_TRUE(Saw("] sound squash")) << Output();
    EXPECT_FALSE(dough.ActiveSelf());
    EXPECT_TRUE(pizza.ActiveSelf());
    EXPECT_NEAR(pizza.GetTransform().LocalScale().x, 0.75f, 1e-4f);
    EXPECT_EQ(Step(), "Wait Bake");
    EXPECT_TRUE(Hinting());

    // Into the oven and out golden, onto the board.
    auto* renderer = pizza.GetComponent<engine::render3d::MeshRenderer3D>();
    const auto* bake = pizza.GetComponent<Cook3D::ChangePizzaMaterial>();
    EXPECT_NE(renderer->MaterialOf(0).texture, bake->bakedPizza.texture);
    ASSERT_TRUE(Driver().Tap("Oven"));
    Driver().Wait(2);
    EXPECT_TRUE(Get("Oven/Glow").ActiveSelf()) << "the oven glows while it bakes";
    EXPECT_TRUE(Driver().Shot(std::filesystem::temp_directory_path() / "gilvo-doughpress-baking.png"));
    Driver().Wait(2.6);
    EXPECT_TRUE(Saw("] sound sizzle") && Saw("] sound ding")) << Output();
    EXPECT_EQ(renderer->MaterialOf(0).texture, bake->bakedPizza.texture);
    EXPECT_NEAR(glm::distance(pizza.GetTransform().Position(), Get("Cut Zone").GetTransform().Position()), 0.4f, 0.1f);
    EXPECT_EQ(Step(), "Wait Cut");

    // The wheel rolls over it: eight slices, crumbs and a crunch, once.
    ASSERT_TRUE(Driver().Tap("Cutter"));
    Driver().Wait(1.2);
    EXPECT_FALSE(pizza.ActiveSelf());
    EXPECT_TRUE(Get("Cut Pizza").ActiveSelf());
    EXPECT_GT(Get("Crumbs").GetComponent<engine::ParticleSystem>()->Count(), 0);
    EXPECT_TRUE(Driver().Shot(std::filesystem::temp_directory_path() / "gilvo-doughpress-cut.png"));
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_EQ(Count("] sound cut"), 1) << Output();
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_F(DoughPress, LeavingMidBakeLeavesNoSoundAndNothingBehind) {
    ASSERT_TRUE(Driver().Open("DoughPress3D")) << Output();
    ASSERT_TRUE(Driver().Tap("Press"));
    Driver().Wait(2);
    ASSERT_TRUE(Driver().Tap("Oven"));
    Driver().Wait(1.7);  // the door has shut and the oven sizzles
    ASSERT_TRUE(Saw("] sound sizzle")) << Output();
    Driver().Back();
    ASSERT_TRUE(Driver().Until("object", "PluginManager/Common Canvas/Game Quit/Buttons/Yes")) << Output();
    Driver().Wait(0.6);
    ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Game Quit/Buttons/Yes")) << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

}  // namespace
}  // namespace doughpress3dtest
}  // namespace playtest
