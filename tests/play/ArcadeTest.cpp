// The arcade games by touch, from the menus to their end, each with a wrong move on the way that costs nothing, and
// each mashed by the monkey without making anything it does not pool; pictures of each before and during play at
// 16:9, 4:3 and 20:9 when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "BexaBase/GameTemplates/WhackAMole/Character.h"
#include "BexaBase/GameTemplates/WhackAMole/WhackAMoleManager.h"
#include "BexaBase/GameUtils/Counter.h"
#include "SizedPlaythrough.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace playtest {
namespace {

using BexaBase::GameTemplates::WhackAMole::Character;
using BexaBase::GameUtils::Counter;

const Size kSizes[] = {{"16x9", {1280, 720}}, {"4x3", {1024, 768}}, {"20x9", {2000, 900}}};

int CountObjects(const engine::Object& o) {
    int n = 1;
    for (const engine::Object* child : o.GetTransform().ChildObjects()) n += CountObjects(*child);
    return n;
}

class Arcade : public SizedPlaythrough {
protected:
    /// Every object of the game's scene and of the game scene it is loaded over; none while it is not loaded (the
    /// monkey may have wandered off to the menus).
    static std::optional<int> ObjectsOf(const std::string& game) {
        auto& world = engine::World::Current();
        if (!world.FindScene(game)) return std::nullopt;
        int n = 0;
        for (engine::Scene* scene : world.Scenes())
            if (scene->Name() == game || scene->Name() == "Scene4_GameScene")
                for (const auto& root : scene->Roots()) n += CountObjects(*root);
        return n;
    }
    /// The monkey on the game, a second at a time, until the game is over or `seconds` run out: the most objects
    /// the world held meanwhile.
    int Mash(const std::string& game, double seconds) {
        const size_t from = lines_.size();
        int most = ObjectsOf(game).value_or(0);
        for (double t = 0; t < seconds && !Saw("Sequence Over", from); t += 1) {
            Driver().Monkey(1, true);
            if (!Saw("Sequence Over", from)) most = std::max(most, ObjectsOf(game).value_or(0));
        }
        return most;
    }
    /// Mashes a moment, leaves the game mid-play and finds nothing of type T left; then comes back in and mashes
    /// until the game is over or `seconds` run out, making nothing beyond what the game held at its start.
    template <class T>
    void MashLeaveAndMashAgain(const std::string& game, const std::string& step, double seconds) {
        ASSERT_TRUE(Driver().Open(game)) << Output();
        ASSERT_TRUE(Driver().Until("object", step)) << Output();
        Driver().Monkey(2, true);
        LeaveGame();
        EXPECT_TRUE(engine::World::Current().FindComponents<T>().empty()) << "what the game made goes with it";
        ASSERT_TRUE(Driver().Open(game)) << Output();
        ASSERT_TRUE(Driver().Until("object", step)) << Output();
        const int start = ObjectsOf(game).value_or(0);
        EXPECT_GT(start, 0);
        EXPECT_LE(Mash(game, seconds), start) << Output();
    }
    static Counter& CounterOf(const std::string& step) {
        return *engine::World::Current().Find(step)->GetComponent<Counter>();
    }
};

TEST_P(Arcade, WhackAMoleCatchesEveryMoleAfterAPatOnTheSoil) {
    ASSERT_TRUE(Driver().Open("WhackAMole")) << Output();
    ASSERT_TRUE(Driver().Until("object", "Patch(Clone)")) << Output();
    Shot("whack-start");
    Counter& counter = CounterOf("Patch(Clone)");
    // A pat on the soil between the hills only thumps.
    const size_t before = lines_.size();
    ASSERT_TRUE(Driver().Tap(playtrace::ScreenAt({0, -2.2f, 0}))) << Output();
    Driver().Wait(0.3);
    EXPECT_TRUE(Saw("sound thump", before)) << Output();
    EXPECT_EQ(0, counter.currValue);
    bool pictured = false;
    for (int tries = 0; counter.currValue < 5 && tries < 600; ++tries) {
        Character* up = nullptr;
        for (Character* c : engine::World::Current().FindComponents<Character>())
            if (c->AcceptInput && !c->IsClicked) up = c;
        if (!up) {
            Driver().Wait(0.1);
            continue;
        }
        const int caught = counter.currValue;
        ASSERT_TRUE(Driver().Tap(At(*up->GetObject().Find("Aim")))) << Output();
        Driver().Wait(0.2);
        EXPECT_TRUE(up->IsClicked);
        EXPECT_EQ(caught + 1, counter.currValue) << "one catch a mole, however often it is tapped";
        if (!pictured) {
            Shot("whack-play");
            pictured = true;
        }
    }
    EXPECT_EQ(5, counter.currValue);
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

TEST_P(Arcade, WhackAMoleMashedMakesNothing) { MashLeaveAndMashAgain<Character>("WhackAMole", "Patch(Clone)", 600); }

INSTANTIATE_TEST_SUITE_P(Sizes, Arcade, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace playtest
