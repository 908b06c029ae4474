// The viewers against a scripted network, with game time driven: retry back-offs, the interval rule, banners.

#include <cctype>
#include <cmath>

#include "AdsFixture.h"

namespace adstest {
namespace viewerstest {
namespace {

using Quibbo::AdLoadState;

/// The delays between the requests of a viewer whose every load fails, and the last failure no retry follows.
struct BackOffCase {
    // Picks the viewer under test: "interstitial" selects that one, and other text falls through
    // to the rewarded viewer.
    const char* viewer;
    // Seconds between the early retries. The test writes it into the rewarded viewer only, so for
    // the interstitial it has to equal the delay that viewer already uses.
    float base;
    double firstDelay;  // from the viewer's first load call to its first request
};

class RetryBackOff : public AdsTest, public ::testing::WithParamInterface<BackOffCase> {};

// With base 10 the twenty checked gaps add up to 20 × 10 + 10 × (1 + ... + 15) = 1400 s, and with
// base 5 to 1300 s. The 2500 s run goes far beyond that, so a retry after the 21st failure would
// show up as an extra request.
TEST_P(RetryBackOff, HoldsTheTableAndStopsAfterTheTwentyFirstFailure) {
    const BackOffCase c = GetParam();
    // Once these 21 failures are used up the script is empty and Next() reports success, so the
    // 22nd request is the first to bring an ad.
    first_->script.assign(21, false);
    auto& module = Add<Quibbo::AdMobInitializer>();
    Quibbo::AdMobInterstitialAdViewer* interstitial = nullptr;
    Quibbo::RewardedAdViewer* rewarded = nullptr;
    // Wrapping the pointer in a std::string makes == compare the text; two const char* would be
    // compared by address.
    if (std::string(c.viewer) == "interstitial") {
        interstitial = &Add<Quibbo::AdMobInterstitialAdViewer>();
        module._adMobInterstitialAdViewer = interstitial;
    } else {
        rewarded = &Add<Quibbo::RewardedAdViewer>();
        rewarded->adFailedRetryDelay = c.base;
    }
    StartUp(module);
    const double asked = networksStartedAt_;
    Run(2500);

    // This has to be fatal, because the loop below indexes up to requests[20].
    ASSERT_EQ(21u, first_->requests.size()) << log_;
    EXPECT_NEAR(c.firstDelay, first_->requests[0] - asked, 0.35);
    for (int failure = 1; failure <= 20; ++failure) {
        // Failures 1 to 5 wait the plain base and each later one adds 10 s. With base 10, failure
        // 5 waits 10 s, failure 6 waits 20 s and failure 20 waits 160 s.
        const double expected = failure <= 5 ? c.base : c.base + (failure - 5) * 10.0;
        // requests[0] is the first load, so requests[failure] is the retry that follows that
        // failure. The tolerance absorbs the frames spent on delivering callbacks and on timer
        // steps.
        EXPECT_NEAR(expected, first_->requests[size_t(failure)] - first_->requests[size_t(failure - 1)], 0.2)
            << "after failure " << failure;
    }

    // A show request still makes one, ignoring the counter; its success resets the counter.
    const double shown = Now();
    // The two viewers react differently to a show request without an ad: the interstitial sends
    // its load 2 s later, the rewarded one at once. The runs of 3 s and 1 s leave time for the
    // answer to arrive.
    if (interstitial) {
        interstitial->ShowInterstitialAd();
        Run(3);
        EXPECT_NEAR(2.0, first_->requests.back() - shown, 0.2);
        EXPECT_EQ(AdLoadState::Loaded, interstitial->LoadState());
        EXPECT_EQ(0, interstitial->FailedRetryCounter());
    } else {
        // The call returns false because there is nothing to show yet, but it still starts the
        // load that the checks below wait for.
        EXPECT_FALSE(rewarded->ShowRewardedAd());
        Run(1);
        EXPECT_NEAR(0.0, first_->requests.back() - shown, 0.2);
        EXPECT_TRUE(rewarded->IsAdLoaded());
        EXPECT_EQ(0, rewarded->FailedRetryCounter());
    }
    // The 21 failures plus the one load that the show request caused; a success must not set off
    // another.
    EXPECT_EQ(22u, first_->requests.size());
}

INSTANTIATE_TEST_SUITE_P(Viewers, RetryBackOff,
                         ::testing::Values(BackOffCase{"interstitial", 10, 2}, BackOffCase{"rewarded", 10, 0},
                                           BackOffCase{"rewarded", 5, 0}),
                         [](const auto& info) {
                             // The base is part of the name because two cases use the rewarded
                             // viewer and googletest requires unique names: rewarded_base10 and
                             // rewarded_base5.
                             return std::string(info.param.viewer) + "_base" + std::to_string(int(info.param.base));
                         });

/// What a viewer says of its ad, which unit it asks for and how soon it loads again after a close.
struct ViewerCase {
    const char* viewer;
    // Capitalised as in the result and close log lines; the test lowers the first letter for the
    // "Loading the ..." line.
    const char* name;
    const char* unit;
    // Seconds from the close to the next request; 0 means the viewer reloads as soon as it hears
    // of the close.
    double reloadAfterClose;
};

class ViewerOwnParts : public AdsTest, public ::testing::WithParamInterface<ViewerCase> {};

TEST_P(ViewerOwnParts, NameTheirAdAskForTheirUnitAndReloadOnTheirOwnDelay) {
    const ViewerCase c = GetParam();
    const std::string name = c.name;
    // The first load fails and the second succeeds. The reload after the close finds the script
    // empty and succeeds too.
    first_->script = {false, true};
    auto& module = Add<Quibbo::AdMobInitializer>();
    if (std::string(c.viewer) == "interstitial")
        module._adMobInterstitialAdViewer = &Add<Quibbo::AdMobInterstitialAdViewer>();
    else
        Add<Quibbo::RewardedAdViewer>();
    StartUp(module);
    Run(15);  // the first load fails and the retry 10 s later succeeds

    // Only a successful load adds to ads, so one entry for two requests means that the failure
    // created no ad.
    ASSERT_EQ(1u, first_->ads.size()) << log_;
    EXPECT_EQ(2u, first_->units.size());
    for (const auto& unit : first_->units) EXPECT_EQ(c.unit, unit);
    // "Interstitial" becomes "interstitial". The cast is needed because std::tolower returns an
    // int.
    std::string lower = name;
    lower[0] = char(std::tolower(lower[0]));
    EXPECT_EQ(2, Count("Loading the " + lower + " ad.")) << log_;
    EXPECT_EQ(1, Count(name + " ad failed to load an ad with error : no fill")) << log_;
    EXPECT_EQ(1, Count(name + " ad loaded with response : scripted")) << log_;

    const double closed = Now();
    // The ad was never shown, yet Close() still posts onClosed, which is all the viewer needs to
    // begin its reload.
    first_->ads[0]->Close(false);
    Run(c.reloadAfterClose + 1);
    EXPECT_EQ(1, Count(name + " Ad full screen content closed.")) << log_;
    // The failed load, its retry and the reload after the close, in that order; the last one is
    // timed against the close.
    ASSERT_EQ(3u, first_->requests.size()) << log_;
    EXPECT_NEAR(c.reloadAfterClose, first_->requests[2] - closed, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Viewers, ViewerOwnParts,
                         ::testing::Values(ViewerCase{"interstitial", "Interstitial", "sample/interstitial", 5},
                                           ViewerCase{"rewarded", "Rewarded", "sample/rewarded", 0}),
                         [](const auto& info) { return std::string(info.param.viewer); });

// Each round lasts 7 s whether or not an ad is shown, so 86 rounds cover 602 s. With asks on that
// grid, a 90 s interval is first satisfied after 13 rounds, at 91 s, which leaves room for the
// five shows demanded below.
TEST_F(AdsTest, InterstitialsComeNoCloserThanTheInterval) {
    auto& module = Add<Quibbo::AdMobInitializer>();
    auto& viewer = Add<Quibbo::AdMobInterstitialAdViewer>();
    module._adMobInterstitialAdViewer = &viewer;
    const double created = Now();
    StartUp(module);
    Run(30);
    std::vector<double> shownAt;
    // Ask every 7 s for ten minutes, closing each ad a few seconds after it shows.
    for (int ask = 0; ask < 86; ++ask) {
        // ScriptedAd::Show() sets its flag at once and nothing clears it, so the count of shown
        // ads grows by one exactly when the request between the two counts was granted.
        const size_t before =
            first_->ads.empty()
                ? 0
                : size_t(std::count_if(first_->ads.begin(), first_->ads.end(), [](auto& ad) { return ad->shown; }));
        ads_->ShowInterstitialAd();
        const size_t after =
            size_t(std::count_if(first_->ads.begin(), first_->ads.end(), [](auto& ad) { return ad->shown; }));
        if (after > before) {
            shownAt.push_back(Now());
            Run(3);
            for (auto& ad : first_->ads)
                if (ad->shown) ad->Close(false);
        }
        // A granted ask has already spent 3 s before its close, and 4 s more completes the 7 s
        // round.
        Run(after > before ? 4 : 7);
    }
    ASSERT_GE(shownAt.size(), 5u) << log_;
    // The interval also holds before the first ad: it is measured from around the viewer's
    // creation, not from an earlier show.
    EXPECT_GE(shownAt.front() - created, 90.0);
    for (size_t i = 1; i < shownAt.size(); ++i) EXPECT_GE(shownAt[i] - shownAt[i - 1], 90.0);
    // Shows that the early asks were turned down by the interval rule, not merely for want of a
    // loaded ad.
    EXPECT_GT(Count("Interstitial Ad is NOT shown as time passed since last ad is only "), 10);
}

// In this region the regional module comes up and the first one does not, so the facade works
// through the regional viewer. An ask at 60 s is refused and one at 91 s is granted.
TEST_F(AdsTest, TheRegionalViewerKeepsTheIntervalFromTheStart) {
    Region("RU");
    auto& first = Add<Quibbo::AdMobInitializer>();
    auto& regional = Add<Quibbo::IronSourceInitializer>();
    auto& viewer = Add<Quibbo::IronSourceInterstitialAdViewer>();
    viewer._appKey = "key";
    regional._ironSourceInterstitialAdViewer = &viewer;
    StartUp(first, &regional);
    EXPECT_FALSE(first.IsInitialized());
    EXPECT_TRUE(regional.IsInitialized()) << log_;
    EXPECT_TRUE(ads_->IsInitialized());
    Run(60);
    ads_->ShowInterstitialAd();
    EXPECT_EQ(1, Count("secs < 90 secs"));
    Run(31);
    ads_->ShowInterstitialAd();
    ASSERT_EQ(1u, regional_->ads.size());
    EXPECT_TRUE(regional_->ads[0]->shown);
    // The first network stays untouched: no load reached it, even though its module was present
    // and started up.
    EXPECT_TRUE(first_->requests.empty());
}

// The interval belongs to the last ad shown, whichever viewer showed it. The first viewer shows
// one at 100 s, so the regional viewer is refused 30 s later and accepted after 61 s more, at 91
// s.
TEST_F(AdsTest, AViewerRegisteredLaterKeepsTheIntervalOfTheOneBefore) {
    auto& module = Add<Quibbo::AdMobInitializer>();
    auto& first = Add<Quibbo::AdMobInterstitialAdViewer>();
    module._adMobInterstitialAdViewer = &first;
    StartUp(module);
    Run(100);
    ads_->ShowInterstitialAd();
    // at() throws when no ad was loaded, where operator[] would be undefined behaviour.
    ASSERT_TRUE(first_->ads.at(0)->shown);
    // The regional mode is decided late: its viewer takes over 30 s on, with its own clock long past 90 s.
    auto& regional = Add<Quibbo::IronSourceInterstitialAdViewer>();
    regional._appKey = "key";
    regional.InitializeIronSource();
    regional.LoadInterstitialAd();
    Run(30);
    ads_->InterstitialAdViewer = &regional;
    ads_->ShowInterstitialAd();
    // An ad has to be ready here, or the refusal checked next would prove nothing about the
    // interval.
    ASSERT_EQ(1u, regional_->ads.size());
    EXPECT_FALSE(regional_->ads[0]->shown);
    Run(61);
    ads_->ShowInterstitialAd();
    EXPECT_TRUE(regional_->ads[0]->shown);
}

// The 100 s wait puts the viewer beyond the 90 s interval, so the silence in the log can only come
// from the facade being closed.
TEST_F(AdsTest, TheFacadeOpensOnlyWhenItsNetworkIsUpAndDropsCallsBefore) {
    auto& module = Add<Quibbo::AdMobInitializer>();
    auto& viewer = Add<Quibbo::AdMobInterstitialAdViewer>();
    ads_->InterstitialAdViewer = &viewer;  // preset, yet closed
    Run(100);
    ads_->ShowInterstitialAd();
    ads_->HideBannerAd();
    EXPECT_EQ(0, Count("Inside ShowInterstitialAd"));
    EXPECT_EQ(0, Count("Hide Banner Ad"));
    // The first network's module fails without consent, and the facade stays closed.
    module.Initialize(nullptr, nullptr);
    Run(1);
    EXPECT_EQ(1, Count("Admob failed to initialize. Reason: Consent form not Initialized."));
    EXPECT_FALSE(ads_->IsInitialized());
    // The failed attempt is not final: the same module can be started again and then opens the
    // facade.
    StartUp(module);
    EXPECT_TRUE(ads_->IsInitialized());
    ads_->HideBannerAd();  // no banner viewer: still logged
    EXPECT_EQ(1, Count("Hide Banner Ad"));
}

// Both networks are removed and the configuration is switched off before the modules exist, so
// StartUp already meets the off state. The banner viewer wired to the module must not reach the
// facade.
TEST_F(AdsTest, WithAdsOffNothingIsRequested) {
    UseNetwork(NetworkId::First, nullptr);
    UseNetwork(NetworkId::Regional, nullptr);  // the configuration says ads: off
    platform::AppConfig config = platform::CurrentConfig();
    config.ads = platform::AdsMode::Off;
    platform::SetCurrentConfig(config);
    auto& module = Add<Quibbo::AdMobInitializer>();
    auto& banner = Add<Quibbo::AdMobBannerAdViewer>();
    module._adMobBannerAdViewer = &banner;
    StartUp(module);
    Run(5);
    EXPECT_FALSE(module.IsInitialized());
    EXPECT_FALSE(ads_->IsInitialized());
    EXPECT_FALSE(ads_->BannerAdViewer);
}

// The wish to see the banner outlives a failed load: it is shown when the retry succeeds. A later
// hide wins in the same way over an ad that arrives after it.
TEST_F(AdsTest, TheBannerShowsTheLastRequestAndRetriesAfterTenSeconds) {
    first_->script = {false};
    auto& module = Add<Quibbo::AdMobInitializer>();
    auto& banner = Add<Quibbo::AdMobBannerAdViewer>();
    module._adMobBannerAdViewer = &banner;
    StartUp(module);
    ASSERT_EQ(1u, first_->banners.size());
    // A shared copy of the viewer's own view, so its visible flag can be followed directly.
    auto view = first_->banners[0];
    EXPECT_FALSE(view->visible);  // created hidden
    ads_->ShowBannerAd();         // asked for before any ad has come
    Run(1);
    ASSERT_EQ(1u, first_->requests.size());
    Run(10);
    ASSERT_EQ(2u, first_->requests.size()) << log_;
    EXPECT_NEAR(10.0, first_->requests[1] - first_->requests[0], 0.3);  // and a few frames of delivery
    EXPECT_TRUE(view->visible);
    EXPECT_TRUE(ads_->IsBannerAdShowing());
    // Hidden before the next ad arrives: the new ad stays hidden.
    ads_->HideBannerAd();
    // This load succeeds, since the script was used up by the first failure, and success alone
    // must not bring the banner back.
    ads_->LoadBannerAd();
    Run(1);
    EXPECT_FALSE(view->visible);
    EXPECT_FALSE(ads_->IsBannerAdShowing());
}

// Close(true) posts the reward before the close event, while Close(false) posts the close alone.
// The count therefore stays at 1 after the second ad, and each close adds one load: 1, 2, then 3
// ads.
TEST_F(AdsTest, ARewardIsRaisedOncePerRewardAndClosingReloads) {
    auto& module = Add<Quibbo::AdMobInitializer>();
    auto& rewarded = Add<Quibbo::RewardedAdViewer>();
    int rewards = 0;
    rewarded.OnRewardEarned.AddListener([&rewards] { ++rewards; });
    StartUp(module);
    Run(1);
    ASSERT_TRUE(rewarded.IsAdLoaded());
    ASSERT_TRUE(rewarded.ShowRewardedAd());
    first_->ads[0]->Close(true);
    Run(1);
    EXPECT_EQ(1, rewards);
    ASSERT_EQ(2u, first_->ads.size());  // reloaded at once
    ASSERT_TRUE(rewarded.ShowRewardedAd());
    first_->ads[1]->Close(false);
    Run(1);
    EXPECT_EQ(1, rewards);
    EXPECT_EQ(3u, first_->ads.size());
}

// Calls the fake directly, without a viewer. Its Load() only posts the answer, so code that issues
// a load can finish its own bookkeeping before the callback runs; two frames are enough for
// delivery.
TEST_F(AdsTest, CallbacksArriveOnALaterFrameNeverInsideTheCall) {
    bool delivered = false;
    first_->Load(AdFormat::Interstitial, "unit", [&delivered](auto, auto) { delivered = true; });
    EXPECT_FALSE(delivered);
    Run(kStep);
    Run(kStep);
    EXPECT_TRUE(delivered);
}

}  // namespace
}  // namespace viewerstest
}  // namespace adstest
