// The pizza recipe by touch: a wrong drop comes back and costs nothing, a lifted finger pauses the stirring, and
// every step from the flour to the served pizza is done by the finger; the same on a slow device whose frames take
// 200 ms; leaving in the middle of a step leaves no sound playing and nothing of the recipe behind.

#include "RecipePlay.h"

namespace recipeplay {
namespace pizzarecipetest {
namespace {

constexpr const char* kRoot = "PizzaRecipe/Pizza Recipe(Clone)";

class PizzaRecipe : public RecipePlay {
protected:
    PizzaRecipe() : RecipePlay("PizzaRecipe", kRoot) {}

    void Stir(int circles) {
        for (int i = 0; i < circles; ++i) {
            ASSERT_TRUE(Driver().Move("0.62,0.5", 0.25)) << Output();
            ASSERT_TRUE(Driver().Move("0.45,0.45", 0.25)) << Output();
        }
    }

    /// The whole recipe by touch, with a wrong drop and a lifted finger on the way.
    void PlayThrough() {
        ASSERT_TRUE(WaitFor("FlourWait"));
        Picture("recipe-start");
        // Twice: the second drop comes after the step has armed itself again, which renews the kit's pieces.
        const glm::vec3 flourHome = Find("Flour")->GetTransform().Position();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const size_t before = lines_.size();
            Carry("Flour", "0.45,0.2");  // dropped on the wall, not in the bowl
            Driver().Wait(1.5);
            EXPECT_TRUE(Saw("sound wrong", before)) << attempt << Output();
            EXPECT_NEAR(flourHome.x, Find("Flour")->GetTransform().Position().x, 1e-3)
                << "a wrong drop comes back, attempt " << attempt;
            ASSERT_TRUE(WaitFor("FlourWait"));
        }
        Carry("Flour", "Bowl");

        // The water is let go just short of where it pours from: the glide is shorter than the kit's release
        // tween, which must not pull it back to the finger.
        ASSERT_TRUE(WaitFor("WaterWait"));
        ASSERT_TRUE(Driver().Drag(At("Water"), AtWorld({2.6f, 0.2f, 0}), 0.8)) << Output();
        ASSERT_TRUE(WaitFor("PourWater"));
        EXPECT_NEAR(1.6f, Find("Water")->GetTransform().LocalPosition().y, 1e-3) << "it pours from its place";
        ASSERT_TRUE(WaitFor("YeastWait"));
        Carry("Yeast", "Bowl");
        ASSERT_TRUE(WaitFor("StirWait"));
        Picture("recipe-stir");

        ASSERT_TRUE(Driver().Press(At("Spoon"))) << Output();
        Stir(1);
        ASSERT_TRUE(Driver().Release()) << Output();
        Driver().Wait(0.5);
        ASSERT_EQ("Stir", State());
        const float rested = Recipe().GetCurrentState(0).normalizedTime;
        Driver().Press(At("Spoon"));
        Driver().Wait(0.5);  // a finger held still does not stir
        EXPECT_FLOAT_EQ(rested, Recipe().GetCurrentState(0).normalizedTime);
        Stir(6);
        ASSERT_TRUE(Driver().Release()) << Output();

        ASSERT_TRUE(WaitFor("DoughOut"));
        Driver().Wait(1.6);
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(Driver().Drag("0.35,0.75", "0.75,0.75", 0.4)) << Output();
            Driver().Wait(0.8);
        }
        ASSERT_TRUE(WaitFor("TraceRound"));
        Picture("recipe-trace-round");
        Trace(std::string(kRoot) + "/Round Trace", "recipe-trace-round-half");

        ASSERT_TRUE(WaitFor("SauceWait"));
        for (auto [item, wait] : {std::pair{"Sauce Bottle", "SauceWait"},
                                  {"Cheese", "CheeseWait"},
                                  {"Tomato", "TomatoWait"},
                                  {"Mushroom", "MushroomWait"}}) {
            ASSERT_TRUE(WaitFor(wait));
            Carry(item, "Base");
        }
        ASSERT_TRUE(WaitFor("OvenWait"));
        Picture("recipe-oven");
        Carry("Base", "Oven");
        ASSERT_TRUE(WaitFor("TraceCut"));
        Picture("recipe-trace-cut");
        Trace(std::string(kRoot) + "/Cut Trace", "recipe-trace-cut-half");
        ASSERT_TRUE(WaitFor("ServeWait"));
        Carry("Base", "Plate");
        Driver().Wait(1);
        Picture("recipe-served");
        ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    }
};

TEST_F(PizzaRecipe, FromFlourToAServedPizzaByTouch) {
    Start();
    PlayThrough();
    for (const char* sound : {"sound pour", "sound stir", "sound roll", "sound sizzle", "sound ding", "sound cut"})
        EXPECT_TRUE(Saw(sound)) << sound << "\n" << Output();
}

TEST_F(PizzaRecipe, FinishesWhenFramesTakeTwoHundredMilliseconds) {
    Start(0.2);
    PlayThrough();
    EXPECT_TRUE(Saw("sound ding")) << "a moment jumped over still sounds\n" << Output();
}

TEST_F(PizzaRecipe, LeavingMidStepLeavesNoSoundAndNothingBehind) {
    for (const char* step : {"PourFlour", "Stir", "Bake"}) {
        SCOPED_TRACE(step);
        Start();
        ASSERT_TRUE(WaitFor("FlourWait"));
        // Fast-forward by touch to the step, then leave in its middle.
        Carry("Flour", "Bowl");
        if (std::string(step) != "PourFlour") {
            ASSERT_TRUE(WaitFor("WaterWait"));
            Carry("Water", "Bowl");
            ASSERT_TRUE(WaitFor("YeastWait"));
            Carry("Yeast", "Bowl");
            ASSERT_TRUE(WaitFor("StirWait"));
            ASSERT_TRUE(Driver().Press(At("Spoon"))) << Output();
            Stir(std::string(step) == "Stir" ? 1 : 7);
            ASSERT_TRUE(Driver().Release());
            if (std::string(step) == "Bake") {
                ASSERT_TRUE(WaitFor("DoughOut"));
                Driver().Wait(1.6);
                for (int i = 0; i < 3; ++i) {
                    Driver().Drag("0.35,0.75", "0.75,0.75", 0.4);
                    Driver().Wait(0.8);
                }
                ASSERT_TRUE(WaitFor("TraceRound"));
                Trace(std::string(kRoot) + "/Round Trace");
                for (auto [item, wait] : {std::pair{"Sauce Bottle", "SauceWait"},
                                          {"Cheese", "CheeseWait"},
                                          {"Tomato", "TomatoWait"},
                                          {"Mushroom", "MushroomWait"}}) {
                    ASSERT_TRUE(WaitFor(wait));
                    Carry(item, "Base");
                }
                ASSERT_TRUE(WaitFor("OvenWait"));
                Carry("Base", "Oven");
                Driver().Wait(0.3);
            }
        }
        ASSERT_TRUE(WaitFor(step));
        Leave();
        EXPECT_EQ(nullptr, Find("Pizza Recipe(Clone)")) << Output();
        for (const char* left : {"Flour", "Spoon", "Pizza", "Oven", "Hint Hand"})
            EXPECT_EQ(nullptr, Find(left)) << left << " was left behind";
        driver_.reset();
    }
}

}  // namespace
}  // namespace pizzarecipetest
}  // namespace recipeplay
