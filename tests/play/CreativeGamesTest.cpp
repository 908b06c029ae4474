// The creative games by touch, from the menus to their end, each with a move on the way that costs nothing;
// pictures of each before and during play at 4:3 and 20:9 when GILVO_PICTURES names a folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "BexaBase/GameTemplates/GenericCreator/CharacterEyeFollow.h"
#include "BexaBase/GameTemplates/GenericCreator/CreatorButtons.h"
#include "BexaBase/GameTemplates/GenericCreator/GenericCreator.h"
#include "BexaBase/GameTemplates/GenericCreator/GenericParts.h"
#include "SizedPlaythrough.h"
#include "TraceAlong.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

namespace playtest {
namespace creativegamestest {
namespace {

using namespace BexaBase::GameTemplates::GenericCreator;

// Plays the character creator and the dress-up game by touch at several screen sizes and checks
// the figures on screen after each choice or drop. Every test has a data folder of its own, which
// the app is started on; the creator test starts the app a second time on that folder to see that
// the chef was kept. Buttons, parts and garments are looked up by object path when needed, so
// renaming an object in a scene breaks these tests. The end of a game is read from the log.
class CreativeGames : public SizedPlaythrough {
protected:
    void SetUp() override {
        // The process id and the test's name keep runs apart. For a parameterised test the name
        // also holds a slash and the size, so each size gets its own folder, nested one level
        // deeper; create_directories makes both levels.
        dataDir_ = std::filesystem::temp_directory_path() /
                   fmt::format("gilvo-creative-{}-{}", ::getpid(),
                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run would bring back a dressed chef, and the checks on the
        // first outfit would fail.
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        Start(GetParam().size, dataDir_);
    }
    void TearDown() override {
        // The base class finishes first, while the data folder still exists.
        Playthrough::TearDown();
        std::filesystem::remove_all(dataDir_);
    }
    static std::vector<engine::Object*> Row(const std::string& path) {
        engine::Object* row = engine::World::Current().Find(path);
        // A missing row gives an empty list, so a wrong path shows up as a failed count or index
        // check and not as a null pointer.
        return row ? row->GetTransform().ChildObjects() : std::vector<engine::Object*>{};
    }
    /// The chosen one of a row of the creator's buttons, -1 when none or more than one is.
    static int Marked(const std::string& path) {
        int marked = -1;
        const auto row = Row(path);
        // The first selected button gives its index and a further one turns it into -2, which then
        // stays: buttons 1 and 3 selected give 1, then -2. Neither -1 nor -2 equals an index a
        // test expects. Every child of the row must carry a CreatorItemButton.
        for (size_t i = 0; i < row.size(); ++i)
            if (row[i]->GetComponent<CreatorItemButton>()->IsSelected()) marked = marked == -1 ? int(i) : -2;
        return marked;
    }
    void TapIn(const std::string& path, size_t index) {
        const auto row = Row(path);
        // Checked before the row is indexed; on failure only this helper ends and the test goes
        // on.
        ASSERT_LT(index, row.size()) << path;
        ASSERT_TRUE(Driver().Tap(At(*row[index]))) << Output();
        Driver().Wait(0.5);
    }
    /// A part of the chef, worn or not.
    static engine::Object& Figure(const std::string& part) {
        engine::Object* figure = engine::World::Current().Find("CharacterCreator/Chef Room(Clone)/Figure");
        engine::Object* found = figure ? figure->Find(part) : nullptr;
        // Throwing lets callers use the reference without a null check; the test framework reports
        // the exception as a failure.
        if (!found) throw std::runtime_error("the chef has no " + part);
        return *found;
    }
    static std::string HeadSprite() { return Figure("Head").GetComponent<engine::SpriteRenderer>()->sprite->name; }

    std::filesystem::path dataDir_;
};

constexpr const char* kCategories = "CharacterCreator/Chef Room(Clone)/Wardrobe/Categories";
constexpr const char* kOptions = "CharacterCreator/Chef Room(Clone)/Wardrobe/Options";

TEST_P(CreativeGames, CharacterCreatorDressesAChefWhoIsStillDressedAfterARestart) {
    ASSERT_TRUE(Driver().Open("CharacterCreator")) << Output();
    ASSERT_TRUE(Driver().Until("object", "CharacterCreator/Chef Room(Clone)/Wardrobe/Options")) << Output();
    Driver().Wait(1.5);
    Shot("creator-start");
    ASSERT_EQ(4u, Row(kCategories).size());
    EXPECT_EQ(0, Marked(kCategories)) << "the hats are open";
    EXPECT_EQ(0, Marked(kOptions));
    EXPECT_TRUE(Figure("Hats/Toque").ActiveSelf());

    // The finger on the mirror beside the chef: the eyes turn to it and nothing else changes.
    auto* eyes = Figure("Head").GetComponent<CharacterEyeFollow>();
    ASSERT_TRUE(eyes);
    // Local positions, so only the iris moving within its eye counts.
    const glm::vec3 restLeft = Figure("Head/Left Eye/Iris").GetTransform().LocalPosition();
    // 1.5 units left of the head and 2 above it, so the iris should go towards smaller x and
    // larger y. The finger stays down until both have been checked.
    ASSERT_TRUE(Driver().Press(playtrace::ScreenAt(Figure("Head").GetTransform().Position() + glm::vec3(-1.5f, 2, 0))))
        << Output();
    Driver().Wait(0.4);
    const glm::vec3 looking = Figure("Head/Left Eye/Iris").GetTransform().LocalPosition();
    EXPECT_LT(looking.x, restLeft.x - 0.05f) << "looks left";
    EXPECT_GT(looking.y, restLeft.y + 0.05f) << "and up";
    ASSERT_TRUE(Driver().Release()) << Output();
    Driver().Wait(0.3);
    EXPECT_EQ(0, Marked(kOptions));
    EXPECT_TRUE(Figure("Hats/Toque").ActiveSelf());

    TapIn(kOptions, 3);  // the top hat
    EXPECT_TRUE(Figure("Hats/Top Hat").ActiveSelf());
    EXPECT_FALSE(Figure("Hats/Toque").ActiveSelf());
    EXPECT_EQ(3, Marked(kOptions));
    TapIn(kCategories, 1);  // the faces
    EXPECT_EQ(1, Marked(kCategories));
    // The same options row now holds the open category's choices, so an index means something else
    // after each category tap.
    EXPECT_EQ(4u, Row(kOptions).size());
    TapIn(kOptions, 2);
    // Options count from 0 and the sprite names from 1: option 2 is head_3.
    EXPECT_EQ("creator/head_3", HeadSprite());
    TapIn(kCategories, 2);  // the aprons
    // Option 1 changes two parts at once, the apron and the scarf; both are checked after the
    // restart.
    TapIn(kOptions, 1);
    Shot("creator-play");
    TapIn(kCategories, 3);  // something to hold
    TapIn(kOptions, 2);
    EXPECT_TRUE(Figure("Holds/Cupcake").ActiveSelf());

    ASSERT_TRUE(Driver().Tap(At(*engine::World::Current().Find("CharacterCreator/Chef Room(Clone)/Wardrobe/Done"))))
        << Output();
    ASSERT_TRUE(Driver().Until("log", "Sequence Over")) << Output();

    // A later launch on the same device: the chef comes back as he was left.
    Start(GetParam().size, dataDir_);
    // Nothing found before the restart is used from here on; each object is looked up again in the
    // new world.
    ASSERT_TRUE(Driver().Open("CharacterCreator")) << Output();
    ASSERT_TRUE(Driver().Until("object", "CharacterCreator/Chef Room(Clone)/Wardrobe/Options")) << Output();
    Driver().Wait(1);
    EXPECT_TRUE(Figure("Hats/Top Hat").ActiveSelf());
    EXPECT_FALSE(Figure("Hats/Toque").ActiveSelf());
    // On the first launch option 0 was marked here, so the 3 can only come from the saved outfit.
    EXPECT_EQ(3, Marked(kOptions)) << "the hats open on the one worn";
    EXPECT_EQ("creator/head_3", HeadSprite());
    EXPECT_EQ("creator/apron_2", Figure("Apron").GetComponent<engine::SpriteRenderer>()->sprite->name);
    EXPECT_EQ("creator/scarf_2", Figure("Scarf").GetComponent<engine::SpriteRenderer>()->sprite->name);
    EXPECT_TRUE(Figure("Holds/Cupcake").ActiveSelf());
    const auto categories = Row(kCategories);
    // The category's own button shows the chosen hat as its icon.
    EXPECT_EQ("emoji/top-hat", categories[0]->Find("Icon")->GetComponent<engine::SpriteRenderer>()->sprite->name);
    LeaveGame();
}

TEST_P(CreativeGames, DressUpPutsAHatATopTrousersAndShoesOnTheCook) {
    ASSERT_TRUE(Driver().Open("DressUp")) << Output();
    const std::string cook = "DressUp/Costume Shop Step(Clone)/Cook/";
    // A garment counts as worn when the cook's own object for it is active, whatever the dragged
    // one is doing.
    auto worn = [&](const char* garment) {
        engine::Object* o = engine::World::Current().Find("DressUp/Costume Shop Step(Clone)/Cook");
        return o && o->Find(garment) && o->Find(garment)->ActiveSelf();
    };
    auto spot = [&](const std::string& name) { return At(*engine::World::Current().Find(cook + name)); };
    auto drag = [&](const std::string& garment, const std::string& to) {
        // The garments do not all have to be out at once: each drag first waits for its own to
        // appear, then reads its place just before the finger goes down.
        ASSERT_TRUE(Driver().Until("object", garment + " Draggable")) << Output();
        Driver().Wait(0.8);  // the stand has come in
        ASSERT_TRUE(Driver().Drag(At(*engine::World::Current().Find(garment + " Draggable")), to, 0.8)) << Output();
        Driver().Wait(0.3);
    };
    ASSERT_TRUE(Driver().Until("object", "Hat Draggable")) << Output();
    Driver().Wait(1.5);
    Shot("dressup-start");

    // The hat dropped on the floor goes back to its stand, and nothing is lost.
    drag("Hat", "0.5,0.95");
    // Time for the hat to travel back before it is picked up again.
    Driver().Wait(1.2);
    EXPECT_FALSE(worn("Hat"));
    drag("Hat", spot("Hat Spot"));
    EXPECT_TRUE(worn("Hat"));
    // The top on the hat's place is refused too.
    drag("Top", spot("Hat Spot"));
    Driver().Wait(1.2);
    EXPECT_FALSE(worn("Top"));
    drag("Top", spot("Top Spot"));
    EXPECT_TRUE(worn("Top"));
    // The dragged garment is called Bottom, but the part it switches on at the cook is Trousers.
    drag("Bottom", spot("Bottom Spot"));
    EXPECT_TRUE(worn("Trousers"));
    ASSERT_TRUE(Driver().Until("object", "Shoes Draggable")) << Output();
    Driver().Wait(1);
    // Three garments are on and the shoes still wait, so the picture shows the game under way.
    Shot("dressup-play");
    drag("Shoes", spot("Shoes Spot"));
    EXPECT_TRUE(worn("Shoes"));
    EXPECT_TRUE(Driver().Until("log", "Sequence Over")) << Output();
}

// The size's name becomes part of each test's name, and through it of the data folder's path.
INSTANTIATE_TEST_SUITE_P(Sizes, CreativeGames, ::testing::ValuesIn(kTabletAndPhoneSizes),
                         [](const auto& info) { return SizeName(info.param); });

}  // namespace
}  // namespace creativegamestest
}  // namespace playtest
