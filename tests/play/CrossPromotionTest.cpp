// The brand's other apps as a child and a grown-up meet them, against the sample catalogue on loopback: the home
// strip, the store wall, the video panel after the selection screen, the other brand's panel and the pre-home list,
// every store page only behind the parental gate; and with no catalogue address, none of them and no request.

#include <fmt/format.h>

#include <fstream>

#include "../Quibbo/MoreApps/SampleEndpoint.h"
#include "PlayFixture.h"
#include "Quibbo/Modules/InterstitialVideoMoreApp/InterstitialMoreAppsHandler.h"
#include "Quibbo/Modules/MoreApps/MoreAppsHandler.h"
#include "Quibbo/Modules/MoreApps/MoreAppsScrollHandler.h"
#include "Quibbo/Modules/MoreApps/PreHomeScreenMoreAppLinkHandler.h"
#include "Quibbo/Modules/OtherBrandMoreApps/DovuPlusMoreAppsHandler.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "Quibbo/PluginManager.h"
#include "Quibbo/initializer/Services.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/video/VideoPlayer.h"

namespace playtest {
namespace crosspromotiontest {
namespace {

namespace fs = std::filesystem;
using namespace Quibbo::Modules;

class CrossPromotion : public Playthrough {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("gilvo-promo-play-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "data");
    }
    void TearDown() override {
        Playthrough::TearDown();
        Quibbo::Initializer::Services::Reset();
        fs::remove_all(folder_);
    }
    /// The app on this test's data folder, with the sample endpoint configured unless told otherwise.
    void Launch(bool withCatalogue = true, glm::ivec2 size = {1280, 720}, const std::string& more = "") {
        const fs::path config = folder_ / "config.yaml";
        std::ofstream(config) << (withCatalogue ? "catalogueUrl: " + endpoint_.Base() + "\n" : "") << more;
        Start(size, folder_ / "data", false, config);
    }
    void ReachHome() {
        ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
        while (!PluginManager::Instance->IsTouchEnabled()) Driver().Frames(1);
    }
    /// Runs frames until `done`, for at most 20 s of real time (the answers come in real time).
    bool Settle(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Driver().Frames(1);
        }
        return true;
    }
    /// From home to the selection screen, closing the new-games popup of the first visit.
    void ReachSelection() {
        ASSERT_TRUE(Driver().Tap("Home/Play")) << Output();
        ASSERT_TRUE(Driver().Until("scene", "Scene2_SelectionScene")) << Output();
        Driver().Wait(1);
        if (Shown("Selection/UI/New Games/Dialog/Close")) {
            ASSERT_TRUE(Driver().Tap("Selection/UI/New Games/Dialog/Close")) << Output();
            Driver().Wait(1);
        }
    }
    engine::Object* Find(const std::string& path) { return Driver().World().Find(path); }
    bool Shown(const std::string& path) {
        auto* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    /// Types a grown-up's year of birth on the open gate and waits for the gate to let go.
    void PassGate() {
        const int year = ParentalGate::Scripts::ParentalGateHandler::CurrentYear() - 30;
        for (char c : std::to_string(year)) {
            const int d = c - '0';
            const std::string key = "PluginManager/Common Canvas/Parental Gate/Keypad/Row" +
                                    std::string(d >= 1 && d <= 5 ? "1" : "2") + "/K" + std::string(1, c);
            ASSERT_TRUE(Driver().Tap(key)) << Output();
            Driver().Wait(0.15);
        }
        Driver().Wait(2.5);
    }
    size_t Urls() const {
        size_t n = 0;
        for (const auto& line : lines_) n += line.find("] url ") != std::string::npos;
        return n;
    }

    promotest::SampleEndpoint endpoint_;
    fs::path folder_;
};

TEST_F(CrossPromotion, TheHomeStripFoldsAndOpensAStorePageOnlyPastTheGate) {
    Launch();
    ReachHome();
    ASSERT_TRUE(Settle([&] { return Shown("Home/UI/More Apps Strip/Panel"); })) << Output();
    auto strip = MoreApps::MoreAppsScrollHandler::Instance();
    ASSERT_TRUE(strip);
    const auto& content = Find("Home/UI/More Apps Strip/Panel/Background/List/Content")->GetTransform();
    ASSERT_EQ(5, content.ChildCount());
    // Every tile shows its cached picture; the toggle waits until the strip has folded by itself.
    for (int i = 0; i < content.ChildCount(); ++i)
        EXPECT_TRUE(content.Child(i).GetObject().Find("Picture")->GetComponent<engine::Image>()->sprite);
    auto* toggle = Find("Home/UI/More Apps Strip/Panel/Background/Toggle")->GetComponent<engine::Button>();
    EXPECT_FALSE(toggle->interactable);
    Driver().Wait(3.7);
    EXPECT_TRUE(toggle->interactable);
    EXPECT_FALSE(strip->IsExtended());
    EXPECT_TRUE(strip->IsArrowAnimating());
    ASSERT_TRUE(Driver().Tap("Home/UI/More Apps Strip/Panel/Background/Toggle")) << Output();
    Driver().Wait(0.7);
    EXPECT_TRUE(strip->IsExtended());
    EXPECT_FALSE(strip->IsArrowAnimating());

    // A tile asks a grown-up first; closing the gate opens nothing, though the tap is counted.
    const std::string first = "Home/UI/More Apps Strip/Panel/Background/List/Content/App(Clone)";
    ASSERT_TRUE(Driver().Tap(first)) << Output();
    Driver().Wait(0.8);
    EXPECT_TRUE(Shown("PluginManager/Common Canvas/Parental Gate/Keypad"));
    ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Parental Gate/Close")) << Output();
    Driver().Wait(0.8);
    EXPECT_EQ(0u, Urls());
    EXPECT_TRUE(Saw("event more_apps store_link=https://example.org/apps/more1 location=home_screen_scroll"))
        << Output();
    ASSERT_TRUE(Driver().Tap(first)) << Output();
    Driver().Wait(0.8);
    PassGate();
    EXPECT_TRUE(Saw("url https://example.org/apps/more1")) << Output();
    EXPECT_EQ(1u, Urls());
}

TEST_F(CrossPromotion, TheStoreWallShowsFourShapesWithBadgesAndClosesWithTheBackKey) {
    Launch();
    ReachHome();
    ASSERT_TRUE(Settle([&] { return Shown("Home/UI/Store/Open"); })) << Output();
    ASSERT_TRUE(Driver().Tap("Home/UI/Store/Open")) << Output();
    Driver().Wait(0.5);
    ASSERT_TRUE(Shown("Home/UI/Store/Popup"));
    EXPECT_TRUE(Saw("event gilvo_store open_count=count")) << Output();
    // Six entries, one of a shape with no template (3x1): five tiles in catalogue order.
    const auto& wall = Find("Home/UI/Store/Popup/Card/Wall/Content")->GetTransform();
    ASSERT_EQ(5, wall.ChildCount());
    const std::vector<std::string> names = {"Tile 2x2(Clone)", "Tile 1x1(Clone)", "Tile 1x2(Clone)", "Tile 2x1(Clone)",
                                            "Tile 1x1(Clone)"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(names[size_t(i)], wall.Child(i).GetObject().Name());
    auto badges = [&](int i) {
        std::string on;
        for (const char* b : {"New", "Popular", "Trending", "Favourite", "Youtube"})
            if (wall.Child(i).GetObject().Find(b)->ActiveSelf()) on += std::string(on.empty() ? "" : " ") + b;
        return on;
    };
    EXPECT_EQ("New Popular", badges(0));
    EXPECT_EQ("Trending", badges(1));
    EXPECT_EQ("Favourite", badges(2));
    EXPECT_EQ("New Youtube", badges(3));
    EXPECT_EQ("", badges(4));
    // The JPEG tile shows too, as every picture does.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(wall.Child(i).GetObject().Find("Picture")->GetComponent<engine::Image>()->sprite) << i;

    // The back key closes the wall as its red button does, and the shop button opens it again.
    Driver().Back();
    Driver().Wait(0.5);
    EXPECT_FALSE(Shown("Home/UI/Store/Popup"));
    ASSERT_TRUE(Driver().Tap("Home/UI/Store/Open")) << Output();
    Driver().Wait(0.5);
    EXPECT_TRUE(Shown("Home/UI/Store/Popup"));

    // A tile's store page waits for the gate.
    ASSERT_TRUE(Driver().Tap("Home/UI/Store/Popup/Card/Wall/Content/Tile 1x2(Clone)")) << Output();
    Driver().Wait(0.8);
    PassGate();
    EXPECT_TRUE(Saw("url https://example.org/apps/cake")) << Output();
    ASSERT_TRUE(Driver().Tap("Home/UI/Store/Popup/Close")) << Output();
    Driver().Wait(0.5);
    EXPECT_FALSE(Shown("Home/UI/Store/Popup"));
}

TEST_F(CrossPromotion, TheVideoPanelFollowsTheSelectionScreenAndGivesTheMusicBack) {
    Launch();
    ReachHome();
    auto panel = InterstitialVideoMoreApp::InterstitialMoreAppsHandler::Instance();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Settle([&] { return panel->CanShowMoreApps(); })) << Output();
    ReachSelection();
    ASSERT_TRUE(Driver().Tap("Selection/UI/Back")) << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
    Driver().Wait(2);
    // It lived through the change and shows over home, its film running.
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_GT(Find("PluginManager/Common Canvas/Video Panel/Card")->GetTransform().LocalScale().x, 0.9f);
    EXPECT_EQ("Soup Pot",
              Find("PluginManager/Common Canvas/Video Panel/Card/Name")->GetComponent<engine::Text>()->text);
    // Download asks the gate; cancelled, it is still counted and opens nothing.
    ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Video Panel/Card/Download")) << Output();
    Driver().Wait(0.8);
    ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Parental Gate/Close")) << Output();
    Driver().Wait(0.8);
    EXPECT_TRUE(
        Saw("event more_apps store_link=market://details?id=com.gilvo.soup apple_app_id= "
            "location=interstitial_video_more_app"))
        << Output();
    ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Video Panel/Card/Close")) << Output();
    Driver().Wait(0.6);
    EXPECT_FALSE(panel->IsShown());
    EXPECT_LT(Find("PluginManager/Common Canvas/Video Panel/Card")->GetTransform().LocalScale().x, 0.1f);
    EXPECT_EQ(0u, Urls());
    // A new entry is ready again a little later.
    Driver().Wait(3.5);
    EXPECT_TRUE(panel->CanShowMoreApps());
}

TEST_F(CrossPromotion, TheVideoPanelPlaysItsFilmOnceTheInterstitialIsClosed) {
    // With the sample ads a parent agrees to them on the first launch; from the next one they come up.
    const std::string ads = "ads: sample\nregion: GB\nlanguage: en\n";
    Launch(true, {1280, 720}, ads);
    const std::string consent = "PluginManager/Common Canvas/Consent Form/Buttons/Positive";
    ASSERT_TRUE(Driver().Until("object", consent)) << Output();
    Driver().Wait(1);
    ASSERT_TRUE(Driver().Tap(consent)) << Output();
    Driver().Wait(1);
    Launch(true, {1280, 720}, ads);
    // The first launch may not have handed over yet: this one opens on home or on the screen before it.
    for (int frame = 0; frame < 60 * 60 && !Saw("] scene Scene1_HomeScene"); ++frame) {
        if (Saw("] scene Scene6_MoreAppsScene")) {
            Driver().Wait(1);
            ASSERT_TRUE(Driver().Tap("MoreApps/UI/Play")) << Output();
            break;
        }
        Driver().Frames(1);
    }
    ReachHome();
    auto panel = InterstitialVideoMoreApp::InterstitialMoreAppsHandler::Instance();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Settle([&] { return panel->CanShowMoreApps(); })) << Output();
    Driver().Wait(90);  // the first interstitial may come 90 s after the start
    ReachSelection();
    const size_t before = lines_.size();
    ASSERT_TRUE(Driver().Tap("Selection/UI/Back")) << Output();
    ASSERT_TRUE(Driver().Until("log", "Showing interstitial ad.")) << Output();
    auto* film = Find("PluginManager/Common Canvas/Video Panel/Card/Film")->GetComponent<engine::VideoPlayer>();
    ASSERT_TRUE(film);
    Driver().Wait(1.5);
    // The ad's close button is drawn by the ad layer: the finger goes to the middle of its rect.
    auto* close = Find("PluginManager/Ads/Full Screen/Close");
    ASSERT_TRUE(close) << Output();
    const glm::vec2 centre = close->GetComponent<engine::UIRect>()->Rect().Center();
    ASSERT_TRUE(
        Driver().Tap(fmt::format("{},{}", centre.x / engine::Screen::Width(), 1 - centre.y / engine::Screen::Height())))
        << Output();
    Driver().Wait(0.2);
    ASSERT_TRUE(Saw("] ad interstitial closed", before)) << Output();
    Driver().Wait(1);
    EXPECT_TRUE(Saw("] scene Scene1_HomeScene", before)) << Output();
    // Home is under it, the panel is up and its film runs on: its pictures move with the clock.
    ASSERT_TRUE(panel->IsShown()) << Output();
    EXPECT_TRUE(film->IsPlaying());
    const double at = film->FrameTime();
    Driver().Wait(1);
    EXPECT_GT(film->FrameTime(), at + 0.5) << "the film stands still at " << at;
    EXPECT_TRUE(Saw("ad interstitial shown", before));
    ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Video Panel/Card/Close")) << Output();
    Driver().Wait(0.6);
    EXPECT_FALSE(film->IsPlaying());
}

TEST_F(CrossPromotion, TheOtherBrandsPanelScrollsOnceAndTheBackKeyClosesIt) {
    Launch();
    ReachHome();
    ReachSelection();
    ASSERT_TRUE(Driver().Tap("Selection/UI/Other Apps Button")) << Output();
    Driver().Wait(0.5);
    auto dovu = OtherBrandMoreApps::DovuPlusMoreAppsHandler::Instance;
    ASSERT_TRUE(dovu);
    EXPECT_TRUE(dovu->IsOpen());
    EXPECT_TRUE(dovu->HasScrolled());
    EXPECT_TRUE(Shown("PluginManager/Common Canvas/Other Apps/Panel/Card/Blocker"));
    Driver().Wait(5);
    EXPECT_FALSE(Shown("PluginManager/Common Canvas/Other Apps/Panel/Card/Blocker"));
    Driver().Back();
    Driver().Wait(0.5);
    EXPECT_FALSE(dovu->IsOpen());
    EXPECT_EQ(SystemBack::Scripts::SystemBackHandler::PopUps::None,
              SystemBack::Scripts::SystemBackHandler::CurrentPopUp());
    // A farm app's page and the selection screen's fixed links go through the gate.
    ASSERT_TRUE(Driver().Tap("Selection/UI/Other Apps Button")) << Output();
    Driver().Wait(0.5);
    ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Other Apps/Panel/Card/List/Content/Sheep")) << Output();
    Driver().Wait(0.8);
    PassGate();
    EXPECT_TRUE(Saw("url market://details?id=com.vexamo.farm.sheep")) << Output();
    ASSERT_TRUE(Driver().Tap("PluginManager/Common Canvas/Other Apps/Panel/Close")) << Output();
    Driver().Wait(0.5);
    ASSERT_TRUE(Driver().Tap("Selection/UI/Store Links/Bakery")) << Output();
    Driver().Wait(0.8);
    PassGate();
    EXPECT_TRUE(Saw("url market://details?id=com.gilvo.bakery")) << Output();
    // The floating buttons were ready as the selection screen began.
    EXPECT_TRUE(Shown("Selection/UI/Floating Apps/Panel"));
}

TEST_F(CrossPromotion, ThePreHomeListScrollsByItselfPausesUnderAFingerAndPlayLeadsHome) {
    Launch();
    ReachHome();
    // A later launch of the same device starts on the pre-home screen.
    Launch();
    ASSERT_TRUE(Driver().Until("scene", "Scene6_MoreAppsScene")) << Output();
    ASSERT_TRUE(Settle([&] { return Shown("MoreApps/UI/Apps/Card"); })) << Output();
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(Find("MoreApps/UI/Apps/Card/List/Content/App " + std::to_string(i))
                        ->GetComponent<engine::Image>()
                        ->sprite->texture->Width() == 256);
    auto* list = Find("MoreApps/UI/Apps/Card/List")->GetComponent<engine::ScrollView>();
    auto* scroll = Find("MoreApps/UI/Apps/Card/List")->GetComponent<MoreApps::MoreAppsAutoScroll>();
    // It moves on smoothly by itself, never resting after its own steps.
    const float start = list->NormalizedPosition().y;
    Driver().Wait(1);
    EXPECT_LT(list->NormalizedPosition().y, start - 0.08f);
    EXPECT_FALSE(scroll->UserInteracting());
    // A finger pulling it back towards its top turns it round, and it rests a moment.
    ASSERT_TRUE(
        Driver().Drag("MoreApps/UI/Apps/Card/List/Content/App 1", "MoreApps/UI/Apps/Card/List/Content/App 3", 0.3));
    EXPECT_TRUE(scroll->UserInteracting());
    EXPECT_EQ(1, scroll->ScrollDirection());
    Driver().Wait(1.6);
    EXPECT_FALSE(scroll->UserInteracting());
    // The play button keeps a finger's size beside the list and leads home.
    ASSERT_TRUE(Driver().Tap("MoreApps/UI/Play")) << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
}

TEST_F(CrossPromotion, WithoutACatalogueAddressNothingIsAskedAndNothingShows) {
    Launch(false);
    ReachHome();
    Driver().Wait(2);
    EXPECT_FALSE(Shown("Home/UI/More Apps Strip/Panel"));
    EXPECT_FALSE(Shown("Home/UI/Store/Open"));
    EXPECT_TRUE(Saw("no catalogueUrl is configured")) << Output();
    ReachSelection();
    EXPECT_FALSE(Shown("Selection/UI/Floating Apps/Panel"));
    ASSERT_TRUE(Driver().Tap("Selection/UI/Back")) << Output();
    ASSERT_TRUE(Driver().Until("scene", "Scene1_HomeScene")) << Output();
    Driver().Wait(1.5);
    EXPECT_FALSE(InterstitialVideoMoreApp::InterstitialMoreAppsHandler::Instance()->IsShown());
    EXPECT_EQ(0, endpoint_.Total());
}

}  // namespace
}  // namespace crosspromotiontest
}  // namespace playtest
