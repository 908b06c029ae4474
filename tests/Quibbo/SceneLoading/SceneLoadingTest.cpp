// Scene switches behind the loading curtain, in the real app: timing of the work behind it, what stays closed, what
// opens, touch under a closed curtain, failed loads, and that every curtain really covers the screen.

#include <fmt/format.h>

#include "../../play/PlayFixture.h"
#include "Quibbo/Modules/SceneLoadingHandler/LoadingSceneHandler.h"
#include "Quibbo/Modules/SceneLoadingHandler/SceneTransitionEventHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/render/gfx/Renderer.h"
#include "engine/scene/World.h"

namespace sceneloadingtest {
namespace sceneloadingtest {
namespace {

using Quibbo::SceneTransitionEventHandler;
using Quibbo::Modules::SceneLoadingHandler::LoadingSceneHandler;
using Quibbo::Modules::SceneLoadingHandler::LoadingTransitionType;

constexpr const char* kHome = "Scene1_HomeScene";

// Every test begins in the home scene with the curtain open and touch available, so whatever is
// blocked later was blocked by the test's own steps.
class SceneLoading : public playtest::Playthrough {
protected:
    void SetUp() override {
        Playthrough::SetUp();
        AtHome();
    }
    // Also called by the last test after each restart with a new screen size, since SetUp only
    // brings the first app home.
    void AtHome() {
        // The splash leads home by itself; the curtain then opens.
        ASSERT_TRUE(Driver().Until("scene", kHome)) << Output();
        while (Loading().IsShowing()) Driver().Frames(1);
    }
    // This and the loading handler are fetched on each call, not kept, because a restart within a
    // test replaces the app they belong to.
    PluginManager& Facade() { return PluginManager::Instance.Get(); }
    LoadingSceneHandler& Loading() { return LoadingSceneHandler::Instance().Get(); }
    // Reads the world's own clock, not the machine's, so the measured gaps do not depend on how
    // fast the test runs.
    double Now() { return Driver().World().Time().time; }
    bool TouchEnabled() { return Facade().IsTouchEnabled(); }
};

TEST_F(SceneLoading, TheWorkBehindTheCurtainRunsOnceBeforeTheOldSceneGoesAndTheEventAfterItOpens) {
    // The switch goes from home to home, so the name cannot tell the old scene from the new. The
    // handle can: it turns false once the scene it was made for is gone, where a plain pointer
    // would dangle.
    engine::Handle<engine::Scene> old(Driver().World().FindScene(kHome));
    int actions = 0;
    bool oldSceneThereForAction = false, touchBackForEvent = false;
    // -1 marks a callback that has not run; the time checks below then fail, since no real moment
    // lies before zero.
    double actionAt = -1, eventAt = -1;
    const double start = Now();
    PluginManager::AfterReveal afterReveal;
    // The callbacks capture locals by reference, which holds because they run during the Wait
    // below, while this test is still on the stack.
    afterReveal.AddListener([&] {
        eventAt = Now();
        touchBackForEvent = TouchEnabled();
    });
    Facade().SwitchScene(
        GameScenes::HomeScene,
        [&] {
            ++actions;
            actionAt = Now();
            oldSceneThereForAction = bool(old);
        },
        afterReveal);
    EXPECT_TRUE(Loading().IsShowing());
    EXPECT_FALSE(TouchEnabled());
    Driver().Wait(4);
    EXPECT_EQ(1, actions);
    // The work runs half a second after the request: with a start at 10.0 it must fall between
    // 9.95 + 0.5 and 10.05 + 0.5.
    EXPECT_NEAR(0.5, actionAt - start, 0.05);
    EXPECT_TRUE(oldSceneThereForAction);
    EXPECT_FALSE(old) << "the old home went";
    EXPECT_GT(eventAt, actionAt + 0.5);
    EXPECT_TRUE(touchBackForEvent);
    EXPECT_FALSE(Loading().IsShowing());
    EXPECT_TRUE(Saw("Plugin Manager: Scene Loaded."));
}

TEST_F(SceneLoading, SwitchAndWaitLeavesTheCurtainClosedUntilTheNewScreenRevealsIt) {
    int events = 0;
    PluginManager::AfterReveal afterReveal;
    afterReveal.AddListener([&] { ++events; });
    Facade().SwitchSceneAndWait(GameScenes::HomeScene, true, nullptr, afterReveal);
    lines_.clear();
    ASSERT_TRUE(Driver().Until("scene", kHome)) << Output();
    Driver().Wait(3);
    // A plain switch has its curtain open again within four seconds; here it is still closed three
    // seconds after the new scene arrived, because nobody has revealed it.
    EXPECT_TRUE(Loading().IsShowing());
    EXPECT_FALSE(TouchEnabled());
    EXPECT_EQ(0, events);

    // Only this call opens the curtain, and the listener passed with the switch stays uncalled
    // even then.
    Facade().RevealScene();
    Driver().Wait(1);
    EXPECT_FALSE(Loading().IsShowing());
    EXPECT_TRUE(TouchEnabled());
    EXPECT_EQ(0, events) << "the switch's own event list is not used";
}

TEST_F(SceneLoading, AnAdditiveLoadWithoutACurtainStillWaitsASecondThenAddsTheSceneAndReveals) {
    bool revealed = false;
    PluginManager::AfterReveal afterReveal;
    afterReveal.AddListener([&] { revealed = true; });
    const double start = Now();
    // Home is loaded on top of itself, so the number of scenes, not the name, shows that it was
    // added.
    Facade().SwitchSceneAndLoadGameScene(kHome, engine::LoadMode::Additive, nullptr, afterReveal, false, true);
    EXPECT_FALSE(Loading().IsShowing());
    Driver().Wait(0.9);
    EXPECT_EQ(1u, Driver().World().Scenes().size()) << "nothing loads in the first second";
    while (Driver().World().Scenes().size() < 2 && Now() - start < 5) Driver().Frames(1);
    // The loop above gives up after five seconds, so a load that never comes fails the count below
    // instead of hanging the test. This line proves that the second scene did not come early.
    EXPECT_GE(Now() - start, 1.0);
    EXPECT_EQ(2u, Driver().World().Scenes().size()) << "added on top of the one there";
    Driver().Wait(0.7);
    EXPECT_TRUE(Saw("Plugin Manager: Scene : Scene1_HomeScene Loaded Successfully. LoadSceneMode : Additive"));
    EXPECT_TRUE(revealed);
    EXPECT_TRUE(TouchEnabled());
}

TEST_F(SceneLoading, ASecondStartWhileShowingChangesNothingAndAnEarlyStopWaitsForTheCover) {
    Loading().StartLoading(LoadingTransitionType::CustomTransition1);
    engine::Object* iris = Loading().CurrentCurtain();
    ASSERT_TRUE(iris);
    // Six frames move the closing animation off its beginning, so that a restart would show as a
    // smaller normalizedTime than the one noted below.
    Driver().Frames(6);
    auto* animator = iris->GetComponentInChildren<engine::Animator>();
    const float before = animator->GetCurrentState().normalizedTime;

    // Asks for a different transition on purpose: the running curtain must be neither replaced nor
    // joined by a second one.
    Loading().StartLoading(LoadingTransitionType::DefaultTransition);
    Driver().Frames(1);
    EXPECT_EQ(iris, Loading().CurrentCurtain());
    EXPECT_FALSE(Driver().World().Find("Curtains/Default")) << "no second curtain";
    EXPECT_TRUE(animator->IsPlaying("Close"));
    EXPECT_GT(animator->GetCurrentState().normalizedTime, before) << "not restarted";

    // Asked to open before it has covered the screen, it first finishes closing.
    ASSERT_FALSE(SceneTransitionEventHandler::IsLoadAnimationComplete);
    bool opened = false;
    PluginManager::AfterReveal done;
    done.AddListener([&] { opened = true; });
    // The request comes while Close is still playing. The loop below checks on each frame that
    // Close goes on until the cover is complete, and only after that may Reveal begin.
    Facade().StopLoadingTransition(done);
    while (!SceneTransitionEventHandler::IsLoadAnimationComplete) {
        EXPECT_TRUE(animator->IsPlaying("Close"));
        Driver().Frames(1);
    }
    Driver().Frames(2);
    EXPECT_TRUE(animator->IsPlaying("Reveal"));
    Driver().Wait(0.6);
    EXPECT_TRUE(opened);
    // The curtain object is switched off but not destroyed, so the pointer taken at the start is
    // still good here.
    EXPECT_FALSE(iris->ActiveSelf());
    EXPECT_TRUE(TouchEnabled());
}

TEST_F(SceneLoading, APopupEndingItsSlideKeepsTouchBlockedUnderTheCurtain) {
    // The popup and the curtain each block touch. The popup begins to leave after the curtain has
    // started, so its slide ends underneath, and letting go of its own block must not lift the
    // curtain's.
    Facade().ShowPopUpWithNoButton("Title", "Message", false);
    Loading().StartLoading(LoadingTransitionType::DefaultTransition);
    Facade().HidePopUpDialog();
    Driver().Wait(1.5);  // the popup's slide ends and lets go of its own hold
    EXPECT_FALSE(TouchEnabled());
    Facade().RevealScene();
    Driver().Wait(1);
    EXPECT_TRUE(TouchEnabled());
}

TEST_F(SceneLoading, AFailedLoadOpensTheCurtainAgain) {
    // Loading in Single mode would replace home, so finding home afterwards shows that the old
    // scene is not given up for a load that fails.
    Facade().SwitchSceneAndLoadGameScene("NoSuchScene", engine::LoadMode::Single, nullptr, {}, true, false);
    Driver().Wait(2.5);
    EXPECT_TRUE(Saw("Scene : NoSuchScene could not be loaded.")) << Output();
    EXPECT_FALSE(Loading().IsShowing());
    EXPECT_TRUE(TouchEnabled());
    EXPECT_NE(nullptr, Driver().World().FindScene(kHome)) << "the child stays where it was";
}

TEST_F(SceneLoading, ATapUnderTheClosedCurtainReachesNothing) {
    Facade().SwitchScene(GameScenes::HomeScene, nullptr, {});
    // Just short of the half second at which the work behind the curtain runs, so the old home
    // with its play button is still there to be hit.
    Driver().Wait(0.45);
    lines_.clear();
    // Press refuses a covered button by name, so the Tap by position after it is what really sends
    // a touch through that spot.
    EXPECT_FALSE(Driver().Press("Play")) << "covered";
    ASSERT_TRUE(Driver().Tap("0.5,0.78")) << Output();  // where the play button was
    Driver().Wait(0.2);
    EXPECT_FALSE(Saw("sound click")) << Output();
    Driver().Wait(3);
    ASSERT_TRUE(Driver().Tap("Play")) << Output();
    Driver().Wait(0.2);
    EXPECT_TRUE(Saw("sound click")) << "touch is back once the curtain is open";
}

/// Fully closed, every curtain hides the whole screen: the same moment drawn without the kitchen looks the same.
TEST_F(SceneLoading, EveryCurtainCoversTheWholeScreenAtEveryShape) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("gilvo-curtains-{}", ::getpid());
    std::filesystem::create_directories(folder);
    // Takes a shot, writes it to disk and reads it back for its pixels. It may return null after
    // recording the failure, which is why the caller checks both textures before comparing.
    auto picture = [&](const std::string& name) {
        const auto file = folder / (name + ".png");
        EXPECT_TRUE(Driver().Shot(file)) << Output();
        std::string error;
        auto texture = engine::gfx::Texture::Load(file, &error);
        EXPECT_TRUE(texture) << error;
        return texture;
    };
    for (glm::ivec2 size : {glm::ivec2(1280, 720), glm::ivec2(1024, 768), glm::ivec2(2400, 1080)}) {
        Start(size);
        AtHome();
        // Fetched again for each size, since the previous object went with the previous app.
        engine::Object* home = Driver().World().Find("Home");
        ASSERT_TRUE(home);
        // Walks the transitions by number from 0 up to CustomTransition5, so a type added after
        // that one would need this bound moved.
        for (int type = 0; type <= int(LoadingTransitionType::CustomTransition5); ++type) {
            Loading().StartLoading(LoadingTransitionType(type));
            Driver().Frames(2);
            while (!SceneTransitionEventHandler::IsLoadAnimationComplete) Driver().Frames(1);
            auto covered = picture(fmt::format("{}x{}-{}", size.x, size.y, type));
            // A shot draws again without advancing time, so only what is behind the curtain differs.
            home->SetActive(false);
            auto bare = picture(fmt::format("{}x{}-{}-bare", size.x, size.y, type));
            // Put back before the textures are checked, so the next transition again has a home to
            // cover.
            home->SetActive(true);
            if (!covered || !bare) return;
            size_t showing = 0;
            const auto &a = covered->Pixels(), &b = bare->Pixels();
            // Each pixel takes four values, of which the first three are compared. Differences of
            // 2, 2 and 2 add up to 6 and pass; 3, 2 and 2 make 7 and count as showing.
            for (size_t i = 0; i + 3 < a.size(); i += 4)
                if (std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 6)
                    ++showing;
            EXPECT_EQ(0u, showing) << "type " << type << " at " << size.x << "x" << size.y
                                   << " leaves pixels of the home showing";
            // The curtain must be fully open before the next round, because a start while one is
            // showing changes nothing and the next type would go untested.
            Loading().StopLoading({});
            Driver().Wait(1.1);
            EXPECT_FALSE(Loading().IsShowing());
        }
    }
    // With GILVO_KEEP_SHOTS set the pictures stay, and each covered one can be held against its
    // -bare partner.
    if (!std::getenv("GILVO_KEEP_SHOTS")) std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace sceneloadingtest
}  // namespace sceneloadingtest
