// The kitchen helper by touch: from a first launch through the menus, all five jobs with a wrong drop on the way,
// the confetti, the suggestions and the rating dialog, and back to the menu; and a second child who leaves at the
// third job and finds it waiting at the next launch.

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BexaBase/Core/ActivitySequenceHandler.h"
#include "BexaBase/Core/GameSequenceHandler.h"
#include "BexaBase/Core/MiniGame.h"
#include "PlayFixture.h"
#include "engine/scene/World.h"

namespace playtest {
namespace kitchenhelpertest {
namespace {

class KitchenHelper : public Playthrough {
protected:
    void SetUp() override {}
    void TearDown() override {
        Playthrough::TearDown();
        if (!data_.empty()) std::filesystem::remove_all(data_);
    }
    /// An English device, so that the intro film follows the splash film on the first launch.
    void Launch() {
        if (data_.empty()) {
            data_ = std::filesystem::temp_directory_path() / ("gilvo-kitchen-helper-" + std::to_string(::getpid()));
            std::filesystem::remove_all(data_);
            std::filesystem::create_directories(data_);
            std::ofstream(data_ / "config.yaml") << "language: en\nregion: GB\n";
        }
        Start({1280, 720}, data_ / "data", false, data_ / "config.yaml");
    }
    double SceneTime(const std::string& scene) const {
        for (auto& l : lines_)
            if (l.find("] scene " + scene) != std::string::npos) return std::stod(l.substr(1));
        return -1;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (auto& l : lines_) n += l.find(text) != std::string::npos;
        return n;
    }
    bool Do(const std::string& script) { return Driver().Script(script) || (ADD_FAILURE() << Output(), false); }
    /// The job on screen, by its template's name.
    std::string Job() {
        auto sequence = GameSequenceHandler::Instance();
        return sequence && sequence->GetCurrentGame() ? sequence->GetCurrentGame()->GetObject().Name() : "";
    }

    static constexpr const char* kSort = R"(
drag Carrot "Fruit Basket" 0.8
wait 0.8
drag Apple "Fruit Basket" 0.8
drag Banana "Fruit Basket" 0.8
drag Pear "Fruit Basket" 0.8
drag Carrot "Veg Basket" 0.8
drag Broccoli "Veg Basket" 0.8
drag Eggplant "Veg Basket" 0.8
until log Game Ended: Sort
)";
    static constexpr const char* kWipe = R"(
press Sponge
move "Smudge 1" 0.8
wait 1
move "Smudge 2" 0.5
wait 1
move "Smudge 3" 0.5
wait 1
move "Smudge 4" 0.5
wait 1
move "Smudge 5" 0.5
wait 1
move "Smudge 6" 0.5
wait 1
release
until log Game Ended: Wipe
)";
    static constexpr const char* kBiscuits = R"(
press Tongs
move "Biscuit 1" 0.8
wait 0.3
move Jar 0.8
release
wait 1
press Spatula
move "Biscuit 2" 0.8
wait 0.3
move Jar 0.8
release
wait 1
press Tongs
move "Biscuit 3" 0.8
wait 0.3
move Jar 0.8
release
wait 1
press Spatula
move "Biscuit 4" 0.8
wait 0.3
move Jar 0.8
release
until log Game Ended: Biscuits
)";
    static constexpr const char* kBake = R"(
press Shaker
move "Cupcake 1" 0.8
move "Cupcake 2" 0.6
move "Cupcake 3" 0.6
wait 0.3
release
wait 1.5
press Tray
move Oven 1
wait 3
release
until log Game Ended: Bake
)";

    /// The script that finishes a job, by its template's name.
    static const char* ScriptFor(const std::string& job) {
        if (job.rfind("Sort", 0) == 0) return kSort;
        if (job.rfind("Wipe", 0) == 0) return kWipe;
        if (job.rfind("Biscuits", 0) == 0) return kBiscuits;
        if (job.rfind("Bake", 0) == 0) return kBake;
        return kServe;
    }
    /// The serving job and its photo.
    static constexpr const char* kServe = R"(
tap "Cupcake 1"
tap "Cupcake 2"
tap "Cupcake 3"
tap "Cupcake 4"
tap "Cupcake 5"
wait 1
drag 0.3,0.7 0.7,0.7 0.3
wait 2
tap Camera
wait 2.5
tap Done
until log Game Ended: Serve
)";

    std::filesystem::path data_;
};

TEST_F(KitchenHelper, FromTheFirstLaunchThroughAllFiveJobsAndBack) {
    Launch();
    ASSERT_TRUE(Do("open KitchenHelper"));
    // Both films played before home: the splash film of 3 s and the intro of 9 s.
    EXPECT_GT(SceneTime("Scene1_HomeScene"), 12.0) << Output();
    EXPECT_EQ("Sort(Clone)", Job());
    ASSERT_TRUE(Do(kSort));
    // The carrot dropped in the fruit basket answered with the wrong sound and came home; the right drops counted.
    EXPECT_TRUE(Saw("] sound wrong")) << Output();
    EXPECT_EQ(6, Count("] sound right")) << Output();
    // The confetti flies before the next job comes in behind the curtain.
    ASSERT_TRUE(Do("wait 1"));
    auto sequence = GameSequenceHandler::Instance();
    ASSERT_TRUE(sequence && sequence->victoryAnimator);
    EXPECT_EQ("Burst", sequence->victoryAnimator->GetCurrentState().name);
    ASSERT_TRUE(Do("wait 6"));
    EXPECT_EQ("Wipe(Clone)", Job());
    ASSERT_TRUE(Do(kWipe));
    ASSERT_TRUE(Do("wait 7"));
    ASSERT_TRUE(Do(kBiscuits));
    ASSERT_TRUE(Do("wait 7"));
    ASSERT_TRUE(Do(kBake));
    ASSERT_TRUE(Do("wait 7"));
    EXPECT_EQ("Serve(Clone)", Job());
    // Each cupcake on the plate takes a whole fingertip, none hiding part of another.
    for (const auto& t : Driver().Targets())
        if (!t.atEdge) {
            EXPECT_GE(std::min(t.width, t.height), play::Driver::kMinTarget) << t.path;
        }
    ASSERT_TRUE(Do(kServe));
    ASSERT_TRUE(Do("until log Sequence Over"));
    EXPECT_EQ(5, Count("event mini_game_completed ")) << Output();
    // The suggestions and the rating dialog after the last job; the back button leaves through the dialog.
    ASSERT_TRUE(Do("wait 1"));
    EXPECT_TRUE(Driver().World().Find("Game/Suggestions/Panel")) << "the suggestion menu shows";
    EXPECT_TRUE(Saw("Custom Rateus Called"));
    ASSERT_TRUE(Do(R"(
wait 3
tap "PluginManager/Common Canvas/Rate Us Stars/Close"
wait 1
tap "Game/UI/Back"
wait 1
tap "PluginManager/Common Canvas/Game Quit/Buttons/Yes"
until scene Scene2_SelectionScene
)"));
    // Finished: no resume point is left for the next visit.
    EXPECT_FALSE(GameSaveStateManager::HasSavedState("KitchenHelper"));
}

TEST_F(KitchenHelper, LeavingAtTheThirdJobResumesThereAtTheNextLaunch) {
    Launch();
    ASSERT_TRUE(Do("open KitchenHelper"));
    ASSERT_TRUE(Do(kSort));
    ASSERT_TRUE(Do("wait 7"));
    ASSERT_TRUE(Do(kWipe));
    ASSERT_TRUE(Do("wait 7"));
    ASSERT_EQ("Biscuits(Clone)", Job());
    // The child quits the app in the middle of the biscuits.
    driver_.reset();
    Launch();
    ASSERT_TRUE(Do(R"(
until scene Scene6_MoreAppsScene
wait 1
tap "MoreApps/UI/Play"
until scene Scene1_HomeScene
wait 1
tap "Home/Play"
until scene Scene2_SelectionScene
wait 1.5
tap "Selection/UI/New Games/Dialog/Close"
wait 0.5
tap "Category ToddlerGames"
wait 1
drag 0.15,0.5 0.95,0.5 0.4
wait 1.5
tap KitchenHelper
wait 1
tap "Selection/UI/Resume/Dialog/Resume"
until scene KitchenHelper
wait 2
)"));
    EXPECT_EQ("Biscuits(Clone)", Job()) << Output();
    ASSERT_TRUE(Do(kBiscuits));
}

TEST_F(KitchenHelper, TheSurpriseMixPlaysTheJobsOneAfterAnother) {
    Launch();
    ASSERT_TRUE(Do("open SurpriseMix"));
    std::vector<std::string> played;
    for (int round = 0; round < 3; ++round) {
        auto mix = ActivitySequenceHandler::Instance();
        ASSERT_TRUE(mix && mix->CurrentGame()) << Output();
        const std::string job = mix->CurrentGame()->GetObject().Name();
        played.push_back(job);
        ASSERT_TRUE(Do(ScriptFor(job))) << job;
        ASSERT_TRUE(Do("wait 6"));
    }
    // A new job each time (a pass over the pool never repeats one), the third followed by confetti.
    EXPECT_NE(played[0], played[1]);
    EXPECT_NE(played[1], played[2]);
    EXPECT_NE(played[0], played[2]);
    auto mix = ActivitySequenceHandler::Instance();
    ASSERT_TRUE(mix);
    EXPECT_EQ(4, mix->GamesCompleted());
}

}  // namespace
}  // namespace kitchenhelpertest
}  // namespace playtest
