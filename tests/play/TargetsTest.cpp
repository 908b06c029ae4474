// Everything a finger can press is at least 110 virtual pixels across and up, measured through the hit test: on the
// menus, in the grown-up popups and on the first screen of every game, at the squarest screen and the widest.

#include <fmt/format.h>

#include "GameGroups.h"
#include "PlayFixture.h"
#include "engine/scene/World.h"

namespace playtest {
namespace targetstest {
namespace {

constexpr const char* kCanvas = "PluginManager/Common Canvas/";

class Targets : public Playthrough {
protected:
    void SetUp() override {}

    /// Adds what is under the least size on the screen now, under the name of the place.
    void Measure(const std::string& where, std::vector<std::string>& small) {
        const auto targets = Driver().Targets();
        EXPECT_FALSE(targets.empty()) << "nothing to press on " << where;
        for (const auto& t : targets)
            if (!t.atEdge && std::min(t.width, t.height) < play::Driver::kMinTarget)
                small.push_back(fmt::format("{}: {} {:.0f}x{:.0f}", where, t.path, t.width, t.height));
    }
    std::string List(const std::vector<std::string>& lines) const {
        std::string all;
        for (const auto& l : lines) all += l + "\n";
        return all;
    }
};

TEST_F(Targets, MenusAndGrownUpPopupsAreAllBigEnough) {
    for (glm::ivec2 size : {glm::ivec2{1024, 768}, glm::ivec2{2400, 1080}}) {
        Start(size, {}, false);
        const std::string at = fmt::format(" at {}x{}", size.x, size.y);
        std::vector<std::string> small;
        ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
        Driver().Wait(1.5);
        Measure("home" + at, small);
        ASSERT_TRUE(Driver().Tap("Home/UI/Settings")) << Output();
        Driver().Wait(1);
        Measure("the gate" + at, small);
        ASSERT_NO_FATAL_FAILURE(PassGate());
        Driver().Wait(1);
        Measure("the settings" + at, small);
        ASSERT_TRUE(Driver().Tap(std::string(kCanvas) + "Settings Panel/Close")) << Output();
        Driver().Wait(1);
        ASSERT_TRUE(Driver().Tap("Home/Play")) << Output();
        ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
        Driver().Wait(1.5);
        Measure("the new games" + at, small);
        Driver().Back();
        Driver().Wait(1);
        Measure("the selection" + at, small);
        EXPECT_TRUE(small.empty()) << List(small);
    }
}

// Every game's first screen at the squarest screen and the widest, a group of the games in each test.
class GameTargets : public Targets, public ::testing::WithParamInterface<GameGroup> {};

TEST_P(GameTargets, EveryGamesFirstScreenIsAllBigEnough) {
    std::vector<std::string> small;
    Start();  // the catalogue is read as the app starts
    const auto games = play::Driver::OfferedGames();
    ASSERT_GT(games.size(), 10u);
    const auto [size, group] = GetParam();
    for (const std::string& game : GamesOf(games, group)) {
        Start(size, {}, false);
        ASSERT_TRUE(Driver().Open(game)) << game << "\n" << Output();
        Driver().Wait(2);
        Measure(fmt::format("{} at {}x{}", game, size.x, size.y), small);
    }
    EXPECT_TRUE(small.empty()) << List(small);
}

INSTANTIATE_TEST_SUITE_P(Groups, GameTargets, ::testing::ValuesIn(AllGameGroups()),
                         [](const auto& info) { return GroupName(info.param); });

}  // namespace
}  // namespace targetstest
}  // namespace playtest
