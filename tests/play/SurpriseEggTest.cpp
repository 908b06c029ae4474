// The surprise eggs by touch, from the menus to the end: a tap on the grass opens nothing, two taps open each egg
// and its toy hops out, and once all three are out the daisies drop onto the grass in view and the game ends.
// Leaving with an egg half open leaves nothing behind and no sound. Pictures before and during play when
// GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BexaBase/GameUtils/Counter.h"
#include "Cook3DPlay.h"
#include "SizedPlaythrough.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "games/surprise_egg/SurpriseEggManager.h"

namespace playtest {
namespace surpriseeggtest {
namespace {

const std::vector<std::string> kGameObjects{"Chick Egg", "Bunny Egg", "Duckling Egg", "Daisies", "Hint Hand"};

class SurpriseEggs : public SizedPlaythrough {
protected:
    static engine::World& World() { return engine::World::Current(); }
    static int Opened() { return World().Find("SurpriseEgg")->GetComponent<BexaBase::GameUtils::Counter>()->currValue; }
    static int Taps(const std::string& egg) {
        return World().Find("SurpriseEgg/" + egg)->GetComponent<SurpriseEgg::SurpriseEggManager>()->Groups()[0].Count;
    }
    /// Where the egg shows on the screen, through the game's camera.
    static std::string OnScreen(const std::string& egg) {
        const glm::vec3 at = World().Find("SurpriseEgg/" + egg)->GetTransform().Position() + glm::vec3(0, 1.3f, 0);
        const glm::vec2 s = engine::Camera::Main3D()->WorldToScreen(at);
        return fmt::format("{:.4f},{:.4f}", s.x / engine::Screen::Width(), 1 - s.y / engine::Screen::Height());
    }
    /// The screen points of the daisies dropped so far that show.
    static std::vector<glm::vec2> DaisiesShown() {
        std::vector<glm::vec2> shown;
        const auto& daisies = World().Find("SurpriseEgg/Daisies")->GetTransform();
        for (int i = 0; i < daisies.ChildCount(); ++i) {
            const engine::Object& child = daisies.Child(i).GetObject();
            if (child.Name().starts_with("Daisy") && child.ActiveInHierarchy())
                shown.push_back(engine::Camera::Main3D()->WorldToScreen(child.GetTransform().Position()));
        }
        return shown;
    }
    void OpenGame() {
        ASSERT_TRUE(Driver().Open("SurpriseEgg")) << Output();
        Driver().Wait(1.2);
    }
};

TEST_P(SurpriseEggs, TwoTapsOpenEachEggAndTheToysHopOutUntilTheDaisiesDrop) {
    OpenGame();
    Shot("surprise-egg-start");
    ASSERT_TRUE(Driver().Tap("0.5,0.93")) << Output();  // the grass in front
    Driver().Wait(0.5);
    EXPECT_EQ(0, Taps("Bunny Egg") + Taps("Chick Egg") + Taps("Duckling Egg"));

    for (const char* egg : {"Bunny Egg", "Chick Egg", "Duckling Egg"}) {
        SCOPED_TRACE(egg);
        const glm::vec3 toyAt = World().Find(std::string("SurpriseEgg/") + egg + "/Toy")->GetTransform().Position();
        ASSERT_TRUE(Driver().Tap(OnScreen(egg))) << Output();
        Driver().Wait(0.8);
        EXPECT_EQ(1, Taps(egg)) << "the cap is off";
        if (std::string(egg) == "Bunny Egg") Shot("surprise-egg-cracked");
        ASSERT_TRUE(Driver().Tap(OnScreen(egg))) << Output();
        Driver().Wait(1.2);
        EXPECT_EQ(2, Taps(egg));
        const glm::vec3 toyNow = World().Find(std::string("SurpriseEgg/") + egg + "/Toy")->GetTransform().Position();
        EXPECT_GT(glm::distance(toyAt, toyNow), 1.f) << "the toy hopped out";
        ASSERT_TRUE(Driver().Tap(OnScreen(egg))) << Output();  // an open egg takes no more
        Driver().Wait(0.3);
        EXPECT_EQ(2, Taps(egg));
    }
    EXPECT_EQ(3, Opened());
    EXPECT_TRUE(Saw("] sound crack") && Saw("] sound tada")) << Output();
    Driver().Wait(1.2);
    Shot("surprise-egg-open");
    const std::vector<glm::vec2> daisies = DaisiesShown();
    EXPECT_EQ(5u, daisies.size()) << "every daisy dropped shows on the grass";
    for (glm::vec2 at : daisies) {
        EXPECT_TRUE(at.x > 0 && at.x < engine::Screen::Width() && at.y > 0 && at.y < engine::Screen::Height())
            << "a daisy landed off the screen at " << at.x << "," << at.y;
    }
    ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
    EXPECT_TRUE(Saw("] sound pop")) << Output();
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

TEST_P(SurpriseEggs, LeavingWithAnEggHalfOpenLeavesNothingBehind) {
    OpenGame();
    ASSERT_TRUE(Driver().Tap(OnScreen("Chick Egg"))) << Output();
    Driver().Wait(0.3);
    LeaveGame();
    EXPECT_THAT(SoundingSources(Driver().World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(Driver().World(), kGameObjects), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, SurpriseEggs, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace surpriseeggtest
}  // namespace playtest
