// The shell's small rules: a splash whose film cannot play still hands over, once; button names carry their place in
// a group; a direct-play category leaves no layer open for the back key to close.

#include <gtest/gtest.h>

#include "../KitWorld.h"
#include "BexaBase/shell/NewSelectionSceneHandler.h"
#include "BexaBase/shell/SplashSceneHandler.h"
#include "BexaBase/shell/SubSelectionSceneHandler.h"

namespace {

// Each test drives one part of the shell directly. Two of them write a scene as YAML text, call
// Content() before loading it, then find the handler in the loaded world and call it or let frames
// run. The name test needs no scene, since it calls a static function.
class ShellUnit : public kitworld::KitWorld {};

TEST_F(ShellUnit, ASplashWhoseFilmsCannotPlayHandsOverOnce) {
    File("s/Splash.scene.yaml", R"(
name: Splash
components:
  SplashSceneHandler: {videoPlayer: Film, videoName: films/missing, introVideoName: films/also_missing}
children:
  - name: Film
    components:
      VideoPlayer: {playOnAwake: false}
)");
    Content();
    std::string error;
    ASSERT_TRUE(world_->LoadSceneNow("Splash", engine::LoadMode::Single, &error)) << error;
    auto* splash = world_->FindComponent<SplashSceneHandler>();
    ASSERT_TRUE(splash);
    int handedOver = 0;
    splash->onSplashVideoEnd.AddListener([&] { ++handedOver; });
    splash->showIntroVideo = true;
    // The handover has to come from the frames alone: both film names lead nowhere, and nothing
    // calls the handler until EndReached2 below.
    Frames(120);
    EXPECT_EQ(1, handedOver) << log_;
    EXPECT_EQ(1, platform::Settings::Instance().GetInt(SplashSceneHandler::kFirstLaunchKey));
    splash->EndReached2();  // a late skip changes nothing
    EXPECT_EQ(1, handedOver);
}

TEST_F(ShellUnit, AButtonNameCarriesItsGameAndItsPlaceInTheGroup) {
    const struct {
        const char* name;
        const char* game;
        int index;
    } cases[] = {{"Pizza~3", "Pizza", 3}, {" Cake ~ 7", "Cake", 7}, {"Bakery", "Bakery", 0}, {"Soup", "Soup", 1}};
    // One counter serves all four calls. Names without a ~ take 0 and then 1 from it, while the
    // explicit 3 and 7 before them leave it untouched.
    int next = 0;
    for (const auto& c : cases) {
        const auto [game, index] = SubSelectionSceneHandler::ParseButtonName(c.name, next);
        EXPECT_EQ(c.game, game) << c.name;
        EXPECT_EQ(c.index, index) << c.name;
    }
}

TEST_F(ShellUnit, ADirectPlayCategoryLeavesNoLayerForTheBackKey) {
    File("s/Pick.scene.yaml", "name: Pick\ncomponents:\n  NewSelectionSceneHandler: {}\n");
    Content();
    ASSERT_TRUE(world_->LoadSceneNow("Pick", engine::LoadMode::Single));
    auto* handler = world_->FindComponent<NewSelectionSceneHandler>();
    ASSERT_TRUE(handler);
    handler->OnCategorySelected(GameCategory::Tracing);
    EXPECT_TRUE(NewSelectionSceneHandler::isCategorySelected);
    // The flag is static, so it is first raised by Tracing and checked; the false after OrderPizza
    // then comes from this call and not from a flag that was never set.
    handler->OnCategorySelected(GameCategory::OrderPizza);
    EXPECT_FALSE(NewSelectionSceneHandler::isCategorySelected);
}

}  // namespace
