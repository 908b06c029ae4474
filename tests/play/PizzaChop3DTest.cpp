// The pizza chopping conveyor by touch: chop pizzas as they pass under the knife, a held finger chops once, the
// banner band never chops; leaving takes every pizza and sound with it.

#include "Cook3DPlay.h"
#include "PlayFixture.h"
#include "games/cook3d/PizzaConveyor.h"
#include "games/cook3d/PizzaSlicer3D.h"

namespace playtest {
namespace pizzachop3dtest {
namespace {

constexpr const char* kBelowTheKnife = "0.5,0.62";
constexpr float kKnifeX = 45;  // where the belt passes under the knife

class PizzaChop : public Playthrough {
protected:
    std::vector<engine::Object*> Pizzas() {
        std::vector<engine::Object*> out;
        for (auto* piece : Driver().World().FindComponents<Cook3D::PizzaCutPieces>())
            out.push_back(&piece->GetObject());
        return out;
    }
    static bool IsCut(const engine::Object& pizza) { return pizza.GetTransform().ChildObjects()[1]->ActiveSelf(); }
    /// Waits until a whole pizza is right under the knife, and gives it.
    engine::Object* WaitForPizzaUnderKnife() {
        for (int frame = 0; frame < 60 * 5; ++frame) {
            for (auto* p : Pizzas())
                if (!IsCut(*p) && std::abs(p->GetTransform().Position().x - kKnifeX) < 0.5f) return p;
            Driver().Frames(1);
        }
        return nullptr;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (auto& l : lines_) n += l.find(text) != std::string::npos;
        return n;
    }
};

TEST_F(PizzaChop, ChopsPassingPizzasByTouchAndLeavesCleanly) {
    ASSERT_TRUE(Driver().Open("PizzaChop3D")) << Output();
    auto* knife = Driver().World().FindComponent<Pizza3D::PizzaSlicer3D>();
    ASSERT_TRUE(knife);
    Driver().Wait(1.2);
    ASSERT_TRUE(Driver().World().Find("Hint Hand")) << "the hint shows where to tap";

    // Four chops on four pizzas, each a new tap below the knife.
    for (int chop = 1; chop <= 4; ++chop) {
        engine::Handle<engine::Object> pizza(WaitForPizzaUnderKnife());
        ASSERT_TRUE(pizza) << "chop " << chop;
        ASSERT_TRUE(Driver().Tap(kBelowTheKnife));
        Driver().Wait(0.4);
        ASSERT_TRUE(pizza) << "chop " << chop;
        EXPECT_TRUE(IsCut(*pizza)) << "chop " << chop;
        if (chop == 1) {
            EXPECT_FALSE(Driver().World().Find("Hint Hand")) << "the first chop puts the hint away";
        }
        if (chop == 2) {
            EXPECT_TRUE(Driver().Shot(std::filesystem::temp_directory_path() / "gilvo-pizzachop.png"));
        }
    }
    EXPECT_EQ(Count("] sound chop"), 4) << Output();
    EXPECT_GE(Count("] sound cut"), 4) << Output();

    // A finger held down chops once; only a new touch after it is lifted chops again.
    ASSERT_TRUE(Driver().Press(kBelowTheKnife));
    Driver().Wait(1.5);
    EXPECT_EQ(Count("] sound chop"), 5) << Output();
    ASSERT_TRUE(Driver().Release());
    Driver().Wait(0.2);
    ASSERT_TRUE(Driver().Tap(kBelowTheKnife));
    Driver().Wait(0.5);
    EXPECT_EQ(Count("] sound chop"), 6) << Output();

    // The banner band at the top never chops.
    ASSERT_TRUE(Driver().Tap("0.5,0.08"));
    Driver().Frames(2);
    EXPECT_FALSE(knife->IsTweening());
    Driver().Wait(0.5);
    EXPECT_EQ(Count("] sound chop"), 6) << Output();

    // Pizzas that ride past the end of the belt are gone; the belt never gathers more than a handful.
    EXPECT_LE(Pizzas().size(), 6u);

    Driver().Back();
    ASSERT_TRUE(Driver().Until("object", "PluginManager/Common Canvas/Game Quit/Buttons/Yes")) << Output();
    Driver().Wait(0.6);
    ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Game Quit/Buttons/Yes")) << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_TRUE(Pizzas().empty());
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), {"Knife", "Conveyor", "Pizza(Clone)"}), ::testing::IsEmpty());
}

}  // namespace
}  // namespace pizzachop3dtest
}  // namespace playtest
