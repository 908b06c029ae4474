// The sample ads in the running app, by touch: a banner on home, an interstitial behind the curtain on the way back
// to a menu, closed by its button, never two within 90 s; in the regional mode the regional network serves.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>

#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/Ads/BannerAdViewer.h"
#include "Quibbo/Modules/Ads/RewardedAdViewer.h"
#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "Quibbo/Modules/SystemBack/SystemBackHandler.h"
#include "engine/render/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "platform/ads/SampleNetwork.h"
#include "play/Driver.h"

namespace adsplay {
namespace adsplaytest {
namespace {

using Quibbo::Modules::SystemBack::Scripts::SystemBackHandler;

constexpr const char* kAds = "PluginManager/Ads/";

class SampleAds : public ::testing::Test {
protected:
    void TearDown() override {
        if (driver_) {
            EXPECT_EQ(0, driver_->Faults()) << Output();
        }
        driver_.reset();
        SystemBackHandler::SetCurrentScene(SystemBackHandler::Scenes::None, nullptr);
        std::filesystem::remove_all(folder_);
    }
    void Start(const std::string& config, glm::ivec2 size = {1280, 720}) {
        folder_ = std::filesystem::temp_directory_path() / fmt::format("gilvo-ads-{}", ::getpid());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "config.yaml") << config;
        Launch(size);
        // With sample ads the consent form asks on the first launch, once: a parent agrees, and the ads come up
        // in time for the first screen from the next launch on.
        if (Rect(kConsentYes)) {
            ASSERT_TRUE(TapUi(kConsentYes)) << Output();
            driver_->Wait(1);
            driver_.reset();
            lines_.clear();
            Launch(size, true);
        }
    }
    /// A later launch opens on the screen before home, whose play button leads home.
    void Launch(glm::ivec2 size, bool later = false) {
        play::DriverOptions options;
        options.assets = GILVO_ASSETS_DIR;
        options.size = size;
        options.draw = std::getenv("GILVO_ADS_SHOTS") != nullptr;
        options.configFile = folder_ / "config.yaml";
        options.dataDir = folder_ / "data";
        options.print = [this](const std::string& line) { lines_.push_back(line); };
        driver_ = std::make_unique<play::Driver>(options);
        ASSERT_TRUE(driver_->Start()) << Output();
        if (later) {
            ASSERT_TRUE(driver_->Until("scene", "Scene6_MoreAppsScene")) << Output();
            driver_->Wait(1);
            ASSERT_TRUE(driver_->Tap("MoreApps/UI/Play")) << Output();
        }
        ASSERT_TRUE(driver_->Until("scene", "Scene1_HomeScene")) << Output();
        driver_->Wait(1);
    }
    static constexpr const char* kConsentYes = "PluginManager/Common Canvas/Consent Form/Buttons/Positive";
    engine::UIRect* Rect(const std::string& path) {
        engine::Object* object = driver_->World().Find(path);
        return object ? object->GetComponent<engine::UIRect>() : nullptr;
    }
    bool TapUi(const std::string& path) {
        engine::UIRect* rect = Rect(path);
        if (!rect) return false;
        const glm::vec2 centre = rect->Rect().Center();
        return driver_->Tap(
            fmt::format("{},{}", centre.x / engine::Screen::Width(), 1 - centre.y / engine::Screen::Height()));
    }
    /// Leaves a game the way a child does: the back key, then the yes button when the dialog asks.
    void LeaveGame(bool dialog) {
        SystemBackHandler::SetCurrentScene(SystemBackHandler::Scenes::Game, nullptr);
        driver_->Back();
        if (dialog) {
            driver_->Wait(0.6);
            ASSERT_TRUE(TapUi("PluginManager/Common Canvas/Game Quit/Buttons/Yes")) << Output();
        }
    }
    /// Steps until a new line with `text` appears, for at most `seconds` of game time.
    bool WaitFor(const std::string& text, double seconds) {
        const int before = Count(text);
        for (double t = 0; t < seconds; t += play::Driver::kStep) {
            driver_->Frames(1);
            if (Count(text) > before) return true;
        }
        return false;
    }
    int Count(const std::string& text) const {
        int n = 0;
        for (auto& l : lines_) n += l.find(text) != std::string::npos;
        return n;
    }
    std::vector<double> Times(const std::string& text) const {
        std::vector<double> at;
        for (auto& l : lines_)
            if (l.find(text) != std::string::npos) at.push_back(std::stod(l.substr(1)));
        return at;
    }
    std::string Output() const {
        std::string all;
        for (auto& l : lines_) all += l + "\n";
        return all;
    }
    void Picture(const std::string& name) {
        if (const char* shots = std::getenv("GILVO_ADS_SHOTS")) {  // pictures to look at by eye
            ASSERT_TRUE(driver_->Shot(std::filesystem::path(shots) / (name + ".png"))) << Output();
        }
    }

    std::filesystem::path folder_;
    std::unique_ptr<play::Driver> driver_;
    std::vector<std::string> lines_;
};

TEST_F(SampleAds, ABannerOnHomeAndOneInterstitialPerNinetySecondsBehindTheCurtain) {
    Start("ads: sample\nregion: GB\nlanguage: en\n");
    // The banner sits on the bottom edge, clear of the play button.
    EXPECT_EQ(1, Count("] ad banner shown")) << Output();
    engine::UIRect* banner = Rect(std::string(kAds) + "Banner");
    ASSERT_TRUE(banner) << Output();
    EXPECT_LT(banner->Rect().min.y, 20.0f);
    engine::Object* play = driver_->World().Find("Play");
    ASSERT_TRUE(play);
    EXPECT_TRUE(driver_->Tap("Play")) << "the banner covers the play button\n" << Output();
    driver_->Wait(2);
    ASSERT_TRUE(driver_->Switch("Scene1_HomeScene")) << Output();
    Picture("home_banner");

    // Too early: the first interstitial waits 90 s from launch.
    LeaveGame(true);
    EXPECT_EQ(1, Count("] ad medium rectangle shown")) << Output();
    driver_->Wait(3);
    EXPECT_EQ(0, Count("] ad interstitial shown")) << Output();
    EXPECT_EQ(1, Count("Interstitial Ad is NOT shown as time passed since last ad is only "));

    driver_->Wait(90);
    LeaveGame(true);
    ASSERT_TRUE(WaitFor("] ad interstitial shown", 5)) << Output();
    driver_->Wait(1.5);  // the curtain lets go of touch once the switch is done
    Picture("interstitial");
    ASSERT_TRUE(TapUi(std::string(kAds) + "Full Screen/Close")) << Output();
    driver_->Wait(0.2);
    ASSERT_EQ(1, Count("] ad interstitial closed")) << Output();
    driver_->Wait(7);  // the next one has loaded

    for (int round = 0; round < 4; ++round) {
        LeaveGame(true);
        driver_->Wait(1.5);
        if (driver_->World().Find(std::string(kAds) + "Full Screen")) {
            ASSERT_TRUE(TapUi(std::string(kAds) + "Full Screen/Close")) << Output();
        }
        driver_->Wait(30);
    }
    const auto shown = Times("] ad interstitial shown");
    ASSERT_GE(shown.size(), 2u) << Output();
    EXPECT_GE(shown.front(), 90.0);
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i] - shown[i - 1], 90.0) << Output();
}

TEST_F(SampleAds, TheRegionalNetworkServesInTheRegion) {
    Start("ads: sample\nregion: RU\nlanguage: ru\n");
    EXPECT_EQ(0, Count("] ad banner shown"));  // the regional mode shows no banners
    // Nor medium rectangles: the facade keeps the plain viewer, which takes a request and shows nothing.
    auto& mrec = Quibbo::AdsHandler::Instance->MRECBannerAdViewer;
    ASSERT_TRUE(mrec);
    EXPECT_EQ(typeid(Quibbo::MRECBannerAdViewer), typeid(*mrec));
    Quibbo::AdsHandler::Instance->ShowMRECBannerAd();
    driver_->Wait(0.5);
    EXPECT_EQ(1, Count("Show MRECBanner Ad")) << Output();
    EXPECT_FALSE(mrec->IsShowing());
    Quibbo::AdsHandler::Instance->HideMRECBannerAd();
    driver_->Wait(90);
    LeaveGame(false);  // no dialog in the regional mode
    ASSERT_TRUE(WaitFor("] ad interstitial shown", 5)) << Output();
    EXPECT_EQ(0, Count("] ad medium rectangle shown")) << Output();
    engine::Object* print = driver_->World().Find(std::string(kAds) + "Full Screen/Card/Small Print");
    ASSERT_TRUE(print);
    EXPECT_EQ(Quibbo::Modules::Localization::LocalizationManager::TextIn("ads-served-regional", "ru"),
              print->GetComponent<engine::Text>()->text);
    driver_->Wait(1.5);
    Picture("interstitial_regional_ru");
    ASSERT_TRUE(TapUi(std::string(kAds) + "Full Screen/Close")) << Output();
    driver_->Wait(0.2);
    EXPECT_EQ(1, Count("] ad interstitial closed")) << Output();
}

TEST_F(SampleAds, QuittingWithABannerUpLeavesNoOverlayRegistered) {
    Start("ads: sample\nregion: GB\n");
    ASSERT_EQ(1, Count("] ad banner shown")) << Output();
    // The app quits with the banner on screen: the world goes without its objects' destroy hooks, and the banner,
    // let go last, must not reach for the overlay that drew it.
    driver_.reset();
    EXPECT_EQ(nullptr, platform::ads::SamplePresenter::Current());
}

TEST_F(SampleAds, OffByDefault) {
    Start("");
    LeaveGame(true);
    driver_->Wait(3);
    EXPECT_EQ(0, Count("] ad ")) << Output();
    EXPECT_FALSE(Quibbo::AdsHandler::Instance->IsInitialized());
}

TEST_F(SampleAds, PicturesOfEveryCreative) {
    if (!std::getenv("GILVO_ADS_SHOTS")) GTEST_SKIP() << "set GILVO_ADS_SHOTS to a folder to take the pictures";
    for (glm::ivec2 size : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2400, 1080)})
        for (const char* language : {"en", "ru", "ar"}) {
            lines_.clear();
            Start(fmt::format("ads: sample\nregion: GB\nlanguage: {}\n", language), size);
            const std::string tag = fmt::format("{}-{}x{}", language, size.x, size.y);
            Picture("banner-" + tag);
            Quibbo::AdsHandler::Instance->TimeBetweenInterstitialAdInSecs = 0;  // no waiting for pictures
            SystemBackHandler::SetCurrentScene(SystemBackHandler::Scenes::Game, nullptr);
            driver_->Back();
            driver_->Wait(0.7);
            Picture("medium-rectangle-" + tag);
            ASSERT_TRUE(TapUi("PluginManager/Common Canvas/Game Quit/Buttons/Yes")) << Output();
            ASSERT_TRUE(WaitFor("] ad interstitial shown", 5)) << Output();
            driver_->Wait(1.5);
            Picture("interstitial-" + tag);
            ASSERT_TRUE(TapUi(std::string(kAds) + "Full Screen/Close")) << Output();
            auto& rewarded = driver_->World().CreateObject("Reward").AddComponent<Quibbo::RewardedAdViewer>();
            driver_->Wait(1);
            ASSERT_TRUE(rewarded.ShowRewardedAd()) << Output();
            driver_->Wait(2);
            Picture("rewarded-" + tag);
            driver_->Wait(1.5);
            ASSERT_TRUE(TapUi(std::string(kAds) + "Full Screen/Close")) << Output();
            driver_->Wait(0.2);
            EXPECT_EQ(1, Count("] ad reward earned")) << Output();
            driver_.reset();
        }
}

}  // namespace
}  // namespace adsplaytest
}  // namespace adsplay
