#include "Quibbo/Modules/Ads/AdMobInterstitialAdViewer.h"

#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "platform/Log.h"
#include "platform/ads/Ads.h"

namespace Quibbo {

using platform::ads::AdError;
using platform::ads::FullScreenAd;

void AdMobInterstitialAdViewer::LoadInterstitialAd() {
    if (_adLoadState == AdLoadState::Loading || !AdsHandler::IsNetworkReachable()) return;
    Request(kFirstLoadDelay);
}

void AdMobInterstitialAdViewer::LoadInterstitialAd(float delay) {
    if (_adLoadState == AdLoadState::Loading || _adLoadState == AdLoadState::Loaded || delay < 0) return;
    Request(delay);
}

void AdMobInterstitialAdViewer::Request(float delay) {
    platform::Log("Loading the interstitial ad.");
    _adLoadState = AdLoadState::Loading;
    StartRoutine(DelayedRequest(delay));
}

engine::Routine AdMobInterstitialAdViewer::DelayedRequest(float delay) {
    co_await engine::Seconds(delay);
    if (_interstitialAd) {
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    auto network = platform::ads::Network(platform::ads::NetworkId::First);
    if (!network) {
        OnLoaded(nullptr, AdError{0, "No ad network is configured."});
        co_return;
    }
    engine::Handle<AdMobInterstitialAdViewer> self(this);
    network->Load(platform::ads::AdFormat::Interstitial, InterstitialADUnitId(),
                  [self](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                      if (self) self->OnLoaded(std::move(ad), std::move(error));
                  });
}

void AdMobInterstitialAdViewer::OnLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        _adLoadState = AdLoadState::Failed;
        ++_adFailedRetryCounter;
        platform::Error("Interstitial ad failed to load an ad with error : {}",
                        error ? error->message : std::string("no ad"));
        LoadInterstitialAd(GetDelayForReloadingAfterFail());
        return;
    }
    _adLoadState = AdLoadState::Loaded;
    _adFailedRetryCounter = 0;
    platform::Log("Interstitial ad loaded with response : {}", ad->ResponseInfo());
    _interstitialAd = std::move(ad);
    Subscribe(*_interstitialAd);
}

void AdMobInterstitialAdViewer::Subscribe(FullScreenAd& ad) {
    engine::Handle<AdMobInterstitialAdViewer> self(this);
    ad.events.onPaid = [](const platform::ads::AdValue& value) {
        platform::Log("Interstitial ad paid {} {}.", value.value, value.currencyCode);
    };
    ad.events.onImpression = [] { platform::Log("Interstitial ad recorded an impression."); };
    ad.events.onClicked = [] { platform::Log("Interstitial ad was clicked."); };
    ad.events.onOpened = [] { platform::Log("Interstitial ad full screen content opened."); };
    ad.events.onClosed = [self] {
        platform::Log("Interstitial ad full screen content closed.");
        if (!self) return;
        self->_adLoadState = AdLoadState::None;
        platform::Log("Interstitial Ad full screen content closed.");
        self->LoadInterstitialAd(kReloadAfterCloseDelay);
    };
    ad.events.onFailedToOpen = [self](const AdError& error) {
        platform::Error("Interstitial ad failed to open full screen content with error : {}", error.message);
        if (!self) return;
        self->_adLoadState = AdLoadState::Failed;
        ++self->_adFailedRetryCounter;
        platform::Error("Interstitial ad failed to open full screen content with error : {}", error.message);
        self->LoadInterstitialAd(self->GetDelayForReloadingAfterFail());
    };
}

float AdMobInterstitialAdViewer::GetDelayForReloadingAfterFail() {
    if (_adFailedRetryCounter <= MAX_AD_FAILED_RETRY_COUNT) return AD_FAILED_RETRY_DELAY;
    platform::Log(
        "Ad Failed Retry Delay is increased to {} secs as ad has failed consequently {} times",
        AD_FAILED_RETRY_DELAY + float(_adFailedRetryCounter - MAX_AD_FAILED_RETRY_COUNT) * AdRetryBackOff::kStep,
        _adFailedRetryCounter);
    if (_adFailedRetryCounter > AdRetryBackOff::kLastRetriedFailure)
        platform::Log(
            "Ad has failed {} times. Ad Failed Retry Delay is set to -999f so that it will never be called again",
            _adFailedRetryCounter);
    return AdRetryBackOff::Delay(_adFailedRetryCounter, AD_FAILED_RETRY_DELAY);
}

void AdMobInterstitialAdViewer::ShowInterstitialAd() {
    platform::Log("Inside ShowInterstitialAd");
    if (_adLoadState == AdLoadState::None || _adLoadState == AdLoadState::Failed) {
        platform::Warning("Interstitial ad is not loaded yet. Loading Now!!");
        LoadInterstitialAd();
        return;
    }
    if (_adLoadState == AdLoadState::Loading) {
        platform::Warning("Interstitial ad is not ready yet.");
        return;
    }
    if (!IntervalAllows(LastInterstitialShownTime)) return;
    if (!_interstitialAd || !_interstitialAd->CanShow()) {
        platform::Warning("Interstitial ad is not ready yet.");
        return;
    }
    platform::Log("Showing interstitial ad.");
    LastInterstitialShownTime = MarkShown();
    _interstitialAd->Show();
}

}  // namespace Quibbo
