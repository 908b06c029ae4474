// The shell's roads by touch: the back key on the selection screen's layers, and the two older list-built screens
// leading into games through the sub-selection screen and directly.

#include <fmt/format.h>

#include <fstream>

#include "BexaBase/Core/Preferences.h"
#include "BexaBase/shell/OldScreens.h"
#include "BexaBase/shell/ShellWidgets.h"
#include "GameGroups.h"
#include "PlayFixture.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"

namespace playtest {
namespace shelltest {
namespace {

class Shell : public Playthrough {
protected:
    void SetUp() override { Start({1280, 720}, {}, false); }
    bool Do(const std::string& script) { return Driver().Script(script) || (ADD_FAILURE() << Output(), false); }
    bool On(const char* scene) {
        auto* s = Driver().World().FindScene(scene);
        return s && s->IsLoaded();
    }
};

TEST_F(Shell, TheBackKeyClosesALayerThenThePopupThenGoesHome) {
    ASSERT_TRUE(Do(R"(
until scene Scene1_HomeScene
wait 1
tap Home/Play
until scene Scene2_SelectionScene
wait 1.5
)"));
    ASSERT_TRUE(Driver().World().Find("Selection/UI/New Games/Dialog"))
        << "the new-games popup shows on the first visit";
    // The popup first: the back key closes it and stays on the screen.
    ASSERT_TRUE(Do("back\nwait 1"));
    EXPECT_FALSE(Driver().World().Find("Selection/UI/New Games/Dialog"));
    EXPECT_TRUE(On("Scene2_SelectionScene"));
    // A category's layer: the back key returns to the category cards.
    ASSERT_TRUE(Do("tap \"Category ToddlerGames\"\nwait 1"));
    EXPECT_TRUE(Driver().World().Find("Selection/UI/Layers/Layer ToddlerGames"));
    EXPECT_FALSE(Driver().World().Find("Selection/UI/Panel"));
    ASSERT_TRUE(Do("back\nwait 1"));
    EXPECT_TRUE(Driver().World().Find("Selection/UI/Panel"));
    EXPECT_TRUE(On("Scene2_SelectionScene"));
    // The bare panel: home.
    ASSERT_TRUE(Do("back\nuntil scene Scene1_HomeScene"));
}

TEST_F(Shell, TheOlderSelectionScreenLeadsThroughAGroupIntoAGame) {
    ASSERT_TRUE(Do(R"X(
until scene Scene1_HomeScene
switch OldSelectionScene
wait 1
tap "OldSelection/UI/Buttons/Old Button(Clone)"
until scene Scene3_SubSelectionScene
wait 1.5
tap "KitchenHelper~0"
until scene KitchenHelper
)X")) << Output();
    EXPECT_EQ(0, SubSelectionScenePreference::GameIndex) << "the game's place in its group";
    EXPECT_EQ("KitchenHelper", SubSelectionScenePreference::GameData.gameTemplateName);
}

TEST_F(Shell, TheOlderSubSelectionScreenStartsAGameFromItsList) {
    ASSERT_TRUE(Do(R"(
until scene Scene1_HomeScene
switch OldSubSelectionScene
wait 1.5
)")) << Output();
    auto buttons = Driver().World().Find("OldSubSelection/UI/Buttons");
    ASSERT_TRUE(buttons);
    ASSERT_EQ(2, buttons->GetTransform().ChildCount());
    for (auto* button : buttons->GetTransform().ChildObjects()) {
        EXPECT_TRUE(button->GetComponent<SubSelectionButtonHandler>());
        EXPECT_FALSE(button->Find("Title")->GetComponent<engine::Text>()->text.empty());
    }
    // Both buttons share a name: the second is tapped where it is drawn.
    auto* rect = buttons->GetTransform().ChildObjects()[1]->GetComponent<engine::UIRect>();
    ASSERT_TRUE(rect);
    const glm::vec2 c = rect->Rect().Center();
    ASSERT_TRUE(Do(fmt::format("tap {},{}\nuntil scene SurpriseMix", c.x / engine::Screen::Width(),
                               1 - c.y / engine::Screen::Height())))
        << Output();
    EXPECT_EQ(1, SubSelectionScenePreference::GameIndex);
}

TEST_F(Shell, TheOlderScreensNameTheirButtonsOnlyOnEnglishDevices) {
    const auto config = std::filesystem::temp_directory_path() / fmt::format("gilvo-shell-{}.yaml", ::getpid());
    for (const char* language : {"en", "de"}) {
        SCOPED_TRACE(language);
        std::ofstream(config) << "language: " << language << "\n";
        Start({1280, 720}, {}, false, config);
        ASSERT_TRUE(Do("until scene Scene1_HomeScene\nswitch OldSelectionScene\nwait 1")) << Output();
        auto* buttons = Driver().World().Find("OldSelection/UI/Buttons");
        ASSERT_TRUE(buttons);
        ASSERT_FALSE(buttons->GetTransform().ChildObjects().empty());
        for (auto* button : buttons->GetTransform().ChildObjects()) {
            EXPECT_TRUE(button->Find("Picture")->ActiveSelf());
            EXPECT_EQ(std::string(language) == "en", button->Find("Title")->ActiveSelf());
        }
    }
    std::filesystem::remove(config);
}

// The featured treats at the top of the selection screen answer a tap: the next ones pop in, with a click.
TEST_F(Shell, ATapOnTheFeaturedTreatsBringsTheNextOnes) {
    ASSERT_TRUE(
        Do("until scene Scene1_HomeScene\nwait 1\ntap Home/Play\nuntil scene Scene2_SelectionScene\nwait 1.5\n"
           "back\nwait 1"));
    auto* carousel = Driver().World().Find("Selection/UI/Panel/Carousel");
    ASSERT_TRUE(carousel) << Output();
    auto* swipes = carousel->GetComponent<PannelSwipeDetection>();
    const int before = swipes->SwipeCount();
    const size_t from = lines_.size();
    ASSERT_TRUE(Do("tap Selection/UI/Panel/Carousel\nwait 0.1"));
    EXPECT_NE(before, swipes->SwipeCount());
    EXPECT_TRUE(Saw("] sound click", from)) << Output();
}

// At the end of a game the rating dialog comes up over the suggestions: their timer starts nothing behind it, and
// runs out once the dialog is closed.
TEST_F(Shell, TheSuggestionsWaitForTheRatingDialogToClose) {
    ASSERT_TRUE(Driver().Open("ColouringSheet")) << Output();
    ASSERT_TRUE(Do("wait 1\ntap Done\nuntil log Sequence Over\nwait 1.5"));
    ASSERT_TRUE(Driver().World().Find("Game/Suggestions/Panel")) << Output();
    ASSERT_TRUE(Saw("Custom Rateus Called")) << Output();
    const size_t from = lines_.size();
    ASSERT_TRUE(Do("wait 12"));  // well past the timer's seven seconds
    EXPECT_FALSE(Saw("sub_category_selected", from)) << Output();
    EXPECT_TRUE(On("ColouringSheet"));
    ASSERT_TRUE(Do("tap \"PluginManager/Common Canvas/Rate Us Stars/Close\"\nwait 8"));
    EXPECT_TRUE(Saw("sub_category_selected", from)) << "the third suggestion starts by itself\n" << Output();
}

// Every game the menus offer opens by touch on the squarest screen and on the widest: the category row is wider
// than either, so its cards are reached by dragging it, the end ones as much as those in the middle.
class GamesThroughTheMenus : public Shell, public ::testing::WithParamInterface<GameGroup> {};

TEST_P(GamesThroughTheMenus, EveryGameOpensThroughTheMenusAtEachShape) {
    const auto games = play::Driver::OfferedGames();
    ASSERT_GT(games.size(), 10u);
    const auto [size, group] = GetParam();
    for (const std::string& game : GamesOf(games, group)) {
        Start(size, {}, false);
        EXPECT_TRUE(Driver().Open(game)) << game << " at " << size.x << "x" << size.y << "\n" << Output();
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, GamesThroughTheMenus, ::testing::ValuesIn(AllGameGroups()),
                         [](const auto& info) { return GroupName(info.param); });

}  // namespace
}  // namespace shelltest
}  // namespace playtest
