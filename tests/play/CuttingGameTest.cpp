// The market stall's chopping bench by touch: a held finger keeps the cleaver chopping the foods that ride under
// it into capped pieces, a lifted one lets it rest, chopping the honey jar cuts nothing, and cut after cut fills the
// counter to the end. Left mid-play it takes every piece and sound with it, and a long wait and a long mash leave
// no more on the belt than the destroyer at its end allows.

#include <gmock/gmock.h>

#include "BexaBase/GameUtils/Counter.h"
#include "BexaBase/GameUtils/HandTutorialHandler.h"
#include "Cook3DPlay.h"
#include "PlayFixture.h"
#include "engine/render3d/MeshRenderer3D.h"
#include "engine/scene/Transform.h"
#include "games/cutting/Blade.h"
#include "games/cutting/ItemMarkers.h"
#include "games/cutting/ItemSpawner.h"

namespace playtest {
namespace cuttinggametest {
namespace {

constexpr const char* kUnderTheKnife = "0.5,0.55";

class CuttingGame : public Playthrough {
protected:
    engine::World& World() { return Driver().World(); }
    bool HintShowing() {
        auto* hint = World().FindComponent<BexaBase::GameUtils::HandTutorialHandler>();
        return hint && hint->Showing();
    }
    int Cuts() {
        auto* counter = World().FindComponent<BexaBase::GameUtils::Counter>();
        return counter ? counter->currValue : -1;
    }
    /// What rides the belt now: whole foods, the pieces cut from them, the jar.
    size_t Riders() {
        auto* riders = World().Find("Riders");
        return riders ? riders->GetTransform().ChildObjects().size() : 0;
    }
    /// The x of the thing nearest the knife's line on the belt that the blade can act on, if any is close.
    const engine::Object* NextUnderKnife(bool wantJar) {
        const engine::Object* best = nullptr;
        for (auto* item : World().FindComponents<::CuttingGame::SliceableItem>()) {
            const float x = item->GetTransform().Position().x;
            if (!wantJar && x > -0.6f && x < 0.4f) best = &item->GetObject();
        }
        for (auto* jar : World().FindComponents<::CuttingGame::NonSliceableItem>()) {
            const float x = jar->GetTransform().Position().x;
            if (wantJar && !jar->isInvoked() && x > -0.4f && x < 0.4f) best = &jar->GetObject();
        }
        return best;
    }
    int Count(const std::string& text, size_t from = 0) const {
        int n = 0;
        for (size_t i = from; i < lines_.size(); ++i) n += lines_[i].find(text) != std::string::npos;
        return n;
    }
};

TEST_F(CuttingGame, HoldingChopsTheFoodsIntoCappedPiecesTheJarOnlyWobblesAndTheCounterEndsIt) {
    ASSERT_TRUE(Driver().Open("CuttingGame")) << Output();
    const size_t inGame = lines_.size();
    Driver().Wait(2);
    EXPECT_TRUE(HintShowing()) << "the hand shows where to touch before the first touch";
    EXPECT_EQ(0, Cuts()) << "the chop at the start meets nothing";

    // The first hold chops what comes under the knife; pieces with the food's inside appear.
    ASSERT_TRUE(Driver().Press(kUnderTheKnife));
    Driver().Wait(3);
    // What the belt brings first may be the jar, which only wobbles: the finger stays down for the food behind it.
    for (int wait = 0; wait < 10 && Cuts() == 0; ++wait) Driver().Wait(0.5);
    EXPECT_FALSE(HintShowing()) << "the touch puts the hint away";
    EXPECT_GT(Cuts(), 0) << Output();
    EXPECT_GE(Count("] sound chop"), 8) << "the cleaver keeps chopping while the finger stays down";
    const auto* right = World().Find("RightSide");
    ASSERT_TRUE(right);
    const auto* looks = right->GetComponent<engine::render3d::MeshRenderer3D>();
    ASSERT_GE(looks->CurrentMesh()->submeshes.size(), 2u);
    EXPECT_NE(glm::vec4(1), looks->MaterialOf(int(looks->CurrentMesh()->submeshes.size()) - 1).color)
        << "the cut face wears the food's inside, not the plain cap";

    // A lifted finger lets the knife finish its chop and rest.
    ASSERT_TRUE(Driver().Release());
    Driver().Wait(0.6);
    const int chops = Count("] sound chop"), resting = Cuts();
    Driver().Wait(2);
    EXPECT_EQ(chops, Count("] sound chop"));
    EXPECT_EQ(resting, Cuts());

    // The honey jar: a tap as it passes under the knife knocks it, and nothing is cut.
    bool knocked = false;
    for (int frame = 0; frame < 60 * 40 && !knocked; ++frame) {
        if (NextUnderKnife(true)) {
            const int before = Cuts();
            ASSERT_TRUE(Driver().Tap(kUnderTheKnife));
            Driver().Wait(0.25);
            knocked = Saw("] sound clonk");
            if (knocked) {
                EXPECT_EQ(before, Cuts()) << "the jar is not cut";
            }
        }
        Driver().Frames(1);
    }
    EXPECT_TRUE(knocked) << Output();

    // Chopping on, a touch at a time, until the counter ends the game back on the selection screen.
    for (int round = 0; round < 200 && !Saw("3D game finished"); ++round) {
        ASSERT_TRUE(Driver().Press(kUnderTheKnife));
        Driver().Wait(1.5);
        ASSERT_TRUE(Driver().Release());
        Driver().Wait(0.2);
    }
    EXPECT_TRUE(Saw("3D game finished: CuttingGame")) << Output();
    for (int frame = 0; frame < 60 * 10 && !Saw("scene Scene2_SelectionScene", inGame); ++frame) Driver().Frames(1);
    ASSERT_TRUE(Saw("scene Scene2_SelectionScene", inGame)) << Output();
    EXPECT_THAT(SoundingSources(World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(World(), {"Riders", "LeftSide", "RightSide", "Knife"}), ::testing::IsEmpty());
}

TEST_F(CuttingGame, LeftMidChopItTakesEverythingWithItAndTheBeltNeverPilesUp) {
    ASSERT_TRUE(Driver().Open("CuttingGame")) << Output();
    Driver().Wait(2.5);
    ASSERT_TRUE(Driver().Press(kUnderTheKnife));
    Driver().Wait(1.1);
    ASSERT_TRUE(Driver().Release());
    Driver().Back();
    ASSERT_TRUE(Driver().Until("object", "PluginManager/Common Canvas/Game Quit/Buttons/Yes")) << Output();
    Driver().Wait(0.6);
    ConfirmLeave();
    EXPECT_THAT(SoundingSources(World()), ::testing::IsEmpty());
    EXPECT_THAT(LeftBehind(World(), {"Riders", "LeftSide", "RightSide", "Knife", "Spawner"}), ::testing::IsEmpty());

    // Back in and untouched for three minutes, the belt carries foods past and the destroyer clears them.
    ASSERT_TRUE(Driver().Open("CuttingGame")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Riders")) << Output();
    size_t most = 0;
    for (int second = 0; second < 180; ++second) {
        Driver().Wait(1);
        most = std::max(most, Riders());
    }
    EXPECT_GE(most, 5u) << "the belt is full of foods";
    EXPECT_LE(most, 10u) << "only what fits on the belt rides it";

    // Mashed by the monkey to its end or ten minutes: the pieces it cuts ride off and are cleared as they go.
    int mashed = 0;
    for (; mashed < 600 && World().Find("Riders"); mashed += 2) {
        Driver().Monkey(2, true);
        if (!World().Find("Riders")) break;
        EXPECT_LE(Riders(), 40u) << "at " << mashed << " s";
    }
    EXPECT_GT(mashed, 10) << "the monkey chopped a while";
}

}  // namespace
}  // namespace cuttinggametest
}  // namespace playtest
