/*
 * Drives the regional network's interstitial from start-up through load, show and reload, and one
 * banner on request. The network is looked up afresh for each call and may be null. Its answers
 * come back through callbacks that hold a handle to the viewer, so a late one does not touch a
 * destroyed viewer. Whether an ad can be shown is decided by the held ad itself, not by the load
 * state, which only records the last event.
 */
#include "Quibbo/Modules/Ads/IronSourceInterstitialAdViewer.h"

#include "platform/Log.h"
#include "platform/ads/Ads.h"

namespace Quibbo {

using platform::ads::AdError;
using platform::ads::FullScreenAd;

namespace {
std::shared_ptr<platform::ads::AdNetwork> Regional() {
    return platform::ads::Network(platform::ads::NetworkId::Regional);
}
}  // namespace

void IronSourceInterstitialAdViewer::Start() {
    if (ValidateIntegration) platform::Log("IronSource validating the integration");
    if (Testing) platform::Log("IronSource test suite: is_test_suite = enable");
    platform::Log("IronSource viewer ready; validate integration: {}, testing: {}", ValidateIntegration, Testing);
}

void IronSourceInterstitialAdViewer::OnApplicationPause(bool paused) {
    platform::Log("IronSource application paused: {}", paused);
    if (auto network = Regional()) network->SetPaused(paused);
}

// Both early returns leave isInitialized_ false and call nobody back, so IronSourceInitializer
// learns of them only through its timeout.
void IronSourceInterstitialAdViewer::InitializeIronSource() {
    if (_appKey.empty()) {
        platform::Error("App key should not be null");
        return;
    }
    auto network = Regional();
    if (!network) {
        platform::Error("IronSource has no network to start");
        return;
    }
    engine::Handle<IronSourceInterstitialAdViewer> self(this);
    platform::ads::InitOptions options;
    options.appKey = _appKey;
    network->Initialize(options, [self](const platform::ads::InitStatus&) {
        platform::Log("[IronSource] SDK Initialization Completed");
        platform::Log("IronSource Initialized Succesfully");
        if (self) self->isInitialized_ = true;
    });
    platform::Log("Initializing IronSource");
}

// Returns before the ad arrives; the result comes to OnLoaded. Without a network it only logs.
void IronSourceInterstitialAdViewer::LoadInterstitialAd() {
    if (auto network = Regional()) {
        engine::Handle<IronSourceInterstitialAdViewer> self(this);
        network->Load(platform::ads::AdFormat::Interstitial, kInterstitialUnit,
                      [self](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                          if (self) self->OnLoaded(std::move(ad), std::move(error));
                      });
    }
    platform::Log("IronSource Loading Interstitial");
}

void IronSourceInterstitialAdViewer::OnLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        platform::Log("IronSource InterstitialOnAdLoadFailed With Error {}", error ? error->message : "no ad");
        // No retry is scheduled here: the next ShowInterstitialAd that passes the interval and
        // finds no ready ad loads again. An ad already held stays in place.
        _interstitialAdLoadState = AdLoadState::Failed;
        return;
    }
    // The old ad is destroyed only now that its replacement has arrived.
    if (ad_) ad_->Destroy();
    ad_ = std::move(ad);
    platform::Log("IronSource InterstitialOnAdReadyEvent With AdInfo {}", ad_->ResponseInfo());
    _interstitialAdLoadState = AdLoadState::Loaded;
    engine::Handle<IronSourceInterstitialAdViewer> self(this);
    // The callbacks capture this text instead of the ad, since an ad whose own events held a
    // shared pointer to it would never be freed.
    const std::string info = ad_->ResponseInfo();
    ad_->events.onOpened = [self, info] {
        if (self) self->_interstitialAdLoadState = AdLoadState::Showing;
        platform::Log("IronSource InterstitialOnAdOpenedEvent With AdInfo {}", info);
    };
    ad_->events.onImpression = [info] {
        platform::Log("IronSource ImpressionDataReadyEvent impressionData = {}", info);
        platform::Log("IronSource ImpressionDataReadyEvent allData = {}", info);
    };
    ad_->events.onClosed = [self, info] {
        platform::Log("IronSource InterstitialOnAdClosedEvent With AdInfo {}", info);
        if (!self) return;
        platform::Log("State before : {}", AdLoadStateName(self->_interstitialAdLoadState));
        self->_interstitialAdLoadState = AdLoadState::None;
        platform::Log("State after : None");
        // Prepares the next ad straight after the close; the closed one stays in ad_ until
        // OnLoaded replaces it.
        self->LoadInterstitialAd();
    };
}

void IronSourceInterstitialAdViewer::ShowInterstitialAd() {
    // The interval comes first, so a request made too early neither shows nor loads anything.
    if (!IntervalAllows(_lastInterstitialShownTime)) return;
    if (IsInterstitialReady()) {
        // Recorded both here and in the handler, so the next request from this viewer or another
        // one counts from this show.
        _lastInterstitialShownTime = MarkShown();
        ad_->Show();
        platform::Log("IronSource Showing Interstitial");
    } else {
        platform::Log("Interstitial was not ready");
        LoadInterstitialAd();
    }
}

void IronSourceInterstitialAdViewer::LoadBannerAd() {
    if (auto network = Regional()) {
        // One banner is held at a time, so the previous view is destroyed before its pointer is
        // overwritten.
        if (banner_) banner_->Destroy();
        banner_ =
            network->CreateBanner("banner", platform::ads::AdSize::Banner(), platform::ads::BannerPosition::Top, false);
        banner_->Load();
    }
    platform::Log("IronSource loading Banner");
}

void IronSourceInterstitialAdViewer::ShowBannerAd() {
    // Before LoadBannerAd or after DestroyBannerAd there is no view, and the call only logs.
    if (banner_) banner_->Show();
    platform::Log("IronSource showing Banner");
}

void IronSourceInterstitialAdViewer::HideBannerAd() {
    if (banner_) banner_->Hide();
    platform::Log("IronSource Hide Banner");
}

void IronSourceInterstitialAdViewer::DestroyBannerAd() {
    if (banner_) banner_->Destroy();
    // Clearing the pointer makes later show and hide calls skip the destroyed view.
    banner_.reset();
    platform::Log("IronSource Destroy Banner");
}

}  // namespace Quibbo
