// The cake recipe by touch: each ingredient comes in, hops and is poured (a wrong drop comes back and hops again),
// the whisk coasts a moment and stands when the finger rests and finishes by itself once nearly done, the cake bakes,
// the icing is traced, decorations are stamped, wiped and stamped again, and the saved picture is what arrives on the
// plate; the same with 200 ms frames; leaving in the middle of a step leaves no sound playing and nothing of the recipe
// behind.

#include "RecipePlay.h"
#include "engine/render/SpriteRenderer.h"
#include "games/bakery/DecorationSpawner.h"
#include "games/bakery/ItemDragDrop.h"
#include "games/bakery/MixingStyleGameSetup.h"
#include "games/bakery/SaveLoadSprite.h"

namespace cakeplay {
namespace cakerecipetest {
namespace {

namespace fs = std::filesystem;
const std::string kRoot = "CakeRecipe/Cake Recipe(Clone)";
const char* const kIngredients[] = {"Egg", "Flour", "Milk", "Sugar", "Butter"};

class CakeRecipe : public recipeplay::RecipePlay {
protected:
    CakeRecipe() : RecipePlay("CakeRecipe", kRoot) {}

    static std::string In(const std::string& path) { return kRoot + "/" + path; }
    engine::Object* Find(const std::string& path) override { return Driver().World().Find(In(path)); }
    Bakery::ItemDragDrop& Ingredient(const std::string& name) {
        return *Find("Ingredients/" + name)->GetComponent<Bakery::ItemDragDrop>();
    }
    /// Waits until an ingredient is in and hops to be picked up, as a child waits for it.
    bool WaitForIngredient(const std::string& name, double seconds = 20) {
        for (double t = 0; t < seconds; t += 0.1) {
            auto& item = Ingredient(name);
            if (item._idleSequence && item.ItemDraggable()->isDraggable) return true;
            Driver().Wait(0.1);
        }
        ADD_FAILURE() << name << " never came in\n" << Output();
        return false;
    }
    void Stir(int circles) {
        for (int i = 0; i < circles; ++i) {
            ASSERT_TRUE(Driver().Move(AtWorld({2.4f, 0.9f, 0}), 0.25)) << Output();
            ASSERT_TRUE(Driver().Move(AtWorld({0.2f, 0.3f, 0}), 0.25)) << Output();
        }
    }
    /// A world point on the cake, by its offset from the cake's centre.
    std::string OnCake(float dx, float dy) {
        return AtWorld(Find("Cake")->GetTransform().Position() + glm::vec3(dx, dy, 0));
    }
    /// Whether a stamped decoration is still dropping onto the cake (it is named after its picture).
    bool Falling() {
        for (const auto* r : Driver().World().FindComponents<engine::SpriteRenderer>())
            if (r->GetObject().Name().find("sprinkles_") != std::string::npos) return true;
        return false;
    }
    /// How many pixels of the decorations' painting hold paint.
    int PaintedPixels() {
        auto* spawner = Find("Cake/Decor Layer")->GetComponent<Bakery::DecorationSpawner>();
        const auto& px = spawner->PaintManager()->Result()->Pixels();
        int painted = 0;
        for (size_t i = 3; i < px.size(); i += 4) painted += px[i] > 0;
        return painted;
    }

    void Ingredients() {
        ASSERT_TRUE(WaitForIngredient("Egg"));
        Picture("cake-start");
        // The egg is dropped on the wall first: it comes back home and hops again.
        const glm::vec3 home = Find("Ingredients/Egg")->GetTransform().Position();
        const size_t before = lines_.size();
        Carry("Ingredients/Egg/Item", "0.45,0.15");
        Driver().Wait(1.2);
        EXPECT_TRUE(Saw("sound wrong", before)) << Output();
        EXPECT_NEAR(home.x, Find("Ingredients/Egg/Item")->GetTransform().Position().x, 1e-3)
            << "a wrong drop comes back";
        EXPECT_TRUE(Ingredient("Egg")._idleSequence) << "and hops again";
        EXPECT_FALSE(Ingredient("Egg").IsComplete());
        for (const char* name : kIngredients) {
            ASSERT_TRUE(WaitForIngredient(name)) << name;
            Driver().Wait(0.3);
            const size_t from = lines_.size();
            Carry(std::string("Ingredients/") + name + "/Item", "Bowl");
            EXPECT_TRUE(Ingredient(name).IsComplete()) << name << Output();
            Driver().Wait(1.1);
            if (std::string(name) == "Egg") Picture("cake-pour");
            Driver().Wait(1.1);
            EXPECT_TRUE(Saw("sound ", from)) << name;
        }
    }
    Bakery::MixingStyleGameSetup& Mixing() {
        return *Driver().World().Find(kRoot)->GetComponent<Bakery::MixingStyleGameSetup>();
    }
    void Whisk() {
        ASSERT_TRUE(WaitFor("WhiskWait"));
        Picture("cake-whisk");
        ASSERT_TRUE(Driver().Press(At("Whisk"))) << Output();
        Stir(1);
        ASSERT_EQ("Whisk", State());
        // The finger rests on the whisk: it coasts a moment, then stands.
        const float moving = Mixing().NormalizedTime();
        Driver().Wait(0.6);
        const float coasted = Mixing().NormalizedTime();
        EXPECT_GT(coasted, moving);
        EXPECT_LT(coasted - moving, 0.5f / 3) << "a quarter of a second's coast, give or take a frame";
        Driver().Wait(0.5);
        EXPECT_FLOAT_EQ(coasted, Mixing().NormalizedTime()) << "a finger held still does not whisk";
        EXPECT_NEAR(coasted, Recipe().GetCurrentState(0).normalizedTime, 1e-4) << "the bowl shows where it is";
        ASSERT_TRUE(Driver().Release()) << Output();
        // Whisked past 85 %, the batter finishes by itself once the finger lifts.
        ASSERT_TRUE(Driver().Press(At("Whisk"))) << Output();
        const glm::vec3 rim[] = {{2.4f, 0.9f, 0}, {0.2f, 0.3f, 0}};
        for (int i = 0; i < 40 && Mixing().NormalizedTime() < Bakery::MixingStyleGameSetup::kPlaysOnAt; ++i)
            ASSERT_TRUE(Driver().Move(AtWorld(rim[i % 2]), 0.25)) << Output();
        EXPECT_EQ("Whisk", State());
        EXPECT_FALSE(Mixing()._onCompleteInvoked);
        ASSERT_TRUE(Driver().Release()) << Output();
        ASSERT_TRUE(WaitFor("TinIn"));
    }
    void Bake() {
        ASSERT_TRUE(WaitFor("OvenWait"));
        Picture("cake-oven");
        Carry("Tin", "Oven");
        ASSERT_TRUE(WaitFor("Bake"));
        Driver().Wait(1.5);
        Picture("cake-baking");
    }
    void Decorate() {
        ASSERT_TRUE(WaitFor("Decorate"));
        Picture("cake-decorate");
        // Two taps of sprinkles, a strawberry, then the bin wipes them all.
        ASSERT_TRUE(Driver().Tap(OnCake(-1.5f, 0.2f))) << Output();
        ASSERT_TRUE(Driver().Tap(OnCake(0.0f, -0.6f))) << Output();
        ASSERT_TRUE(Driver().Tap(In("UI/Decor Panel/Strawberries"))) << Output();
        ASSERT_TRUE(Driver().Tap(OnCake(1.4f, 0.4f))) << Output();
        Driver().Wait(0.5);
        EXPECT_GT(PaintedPixels(), 0);
        EXPECT_TRUE(Find("UI/Decor Panel/Done")) << "three stamps bring the tick";
        ASSERT_TRUE(Driver().Tap(In("UI/Decor Panel/Delete"))) << Output();
        Driver().Wait(0.3);
        EXPECT_EQ(0, PaintedPixels()) << "the bin wipes every stamp";
        // A drag strews candles along the way; then strawberries and sprinkles by taps.
        ASSERT_TRUE(Driver().Tap(In("UI/Decor Panel/Candles"))) << Output();
        ASSERT_TRUE(Driver().Drag(OnCake(-2.0f, 0.9f), OnCake(2.0f, 0.9f), 0.6)) << Output();
        ASSERT_TRUE(Driver().Tap(In("UI/Decor Panel/Strawberries"))) << Output();
        for (float x : {-1.2f, 0.0f, 1.2f}) ASSERT_TRUE(Driver().Tap(OnCake(x, -0.3f))) << Output();
        ASSERT_TRUE(Driver().Tap(In("UI/Decor Panel/Sprinkles"))) << Output();
        for (float x : {-1.8f, -0.6f, 0.6f, 1.8f}) ASSERT_TRUE(Driver().Tap(OnCake(x, -1.2f))) << Output();
        Driver().Wait(0.5);
        Picture("cake-decorated");
        EXPECT_GT(PaintedPixels(), 0);
    }
    /// The whole recipe by touch, with a wrong drop and a lifted finger on the way.
    void PlayThrough() {
        Ingredients();
        Whisk();
        Bake();
        ASSERT_TRUE(WaitFor("TraceIcing"));
        Picture("cake-trace");
        Trace("Icing Trace", "cake-trace-half");
        Decorate();
        const auto painted =
            Find("Cake/Decor Layer")->GetComponent<Bakery::DecorationSpawner>()->PaintManager()->Result()->Pixels();
        ASSERT_TRUE(Driver().Tap(In("UI/Decor Panel/Done"))) << Output();
        ASSERT_TRUE(WaitFor("Serve"));
        Driver().Wait(1.5);
        Picture("cake-served");
        // What is served is the picture read back from its file.
        auto* saver = Driver().World().Find(kRoot)->GetComponent<Bakery::SaveLoadSprite>();
        EXPECT_TRUE(fs::exists(saver->FilePath())) << saver->FilePath();
        const auto& served = Find("Served/Served Cake/Decor")->GetComponent<engine::SpriteRenderer>()->sprite;
        ASSERT_TRUE(served && served->texture);
        EXPECT_EQ(painted, served->texture->Pixels()) << "the plate shows the cake as decorated";
        ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
    }
};

TEST_F(CakeRecipe, FromAnEggToADecoratedCakeOnItsPlateByTouch) {
    Start();
    PlayThrough();
    for (const char* sound : {"sound crack", "sound hop", "sound pour", "sound stir", "sound rise", "sound ding",
                              "sound pop", "sound sparkle"})
        EXPECT_TRUE(Saw(sound)) << sound << "\n" << Output();
}

TEST_F(CakeRecipe, FinishesWhenFramesTakeTwoHundredMilliseconds) {
    Start(0.2);
    PlayThrough();
    EXPECT_TRUE(Saw("sound ding")) << "a moment jumped over still sounds\n" << Output();
}

TEST_F(CakeRecipe, LeavingMidStepLeavesNoSoundAndNothingBehind) {
    for (const char* step : {"Pour", "Whisk", "Bake", "Decorate"}) {
        SCOPED_TRACE(step);
        const std::string s = step;
        Start();
        ASSERT_TRUE(WaitForIngredient("Egg"));
        Carry("Ingredients/Egg/Item", "Bowl");
        if (s != "Pour") {
            for (const char* name : {"Flour", "Milk", "Sugar", "Butter"}) {
                ASSERT_TRUE(WaitForIngredient(name));
                Carry(std::string("Ingredients/") + name + "/Item", "Bowl");
            }
            ASSERT_TRUE(WaitFor("WhiskWait"));
            ASSERT_TRUE(Driver().Press(At("Whisk"))) << Output();
            Stir(s == "Whisk" ? 1 : 7);
            ASSERT_TRUE(Driver().Release());
            if (s != "Whisk") {
                ASSERT_TRUE(WaitFor("OvenWait"));
                Carry("Tin", "Oven");
                if (s == "Bake") {
                    ASSERT_TRUE(WaitFor("Bake"));
                    Driver().Wait(1);
                } else {
                    ASSERT_TRUE(WaitFor("TraceIcing"));
                    Trace("Icing Trace");
                    ASSERT_TRUE(WaitFor("Decorate"));
                    ASSERT_TRUE(Driver().Tap(OnCake(0, 0))) << Output();  // leave while it is still falling
                }
            }
        } else {
            Driver().Wait(0.8);  // mid-pour
        }
        if (s == "Whisk") {
            ASSERT_EQ("Whisk", State());
        }
        if (s == "Decorate") {
            ASSERT_TRUE(Falling()) << "a decoration is on its way down";
        }
        Leave();
        for (const char* left : {"Egg", "Whisk", "Tin", "Oven", "Cake", "Hint Hand", "Decor Panel"})
            EXPECT_EQ(nullptr, Driver().World().Find(left)) << left << " was left behind";
        EXPECT_FALSE(Falling()) << "a falling decoration stayed";
        driver_.reset();
    }
}

}  // namespace
}  // namespace cakerecipetest
}  // namespace cakeplay
