/*
 * Guards the interstitial's load and show requests by the loader's state, so that an ad is shown
 * only when it is loaded and the interval allows it. A show request with nothing loaded starts a
 * load instead and is not remembered, so the caller has to ask again.
 */
#include "Quibbo/Modules/Ads/AdMobInterstitialAdViewer.h"

#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "platform/Log.h"

namespace Quibbo {

void AdMobInterstitialAdViewer::LoadInterstitialAd() {
    if (_loader.State() == AdLoadState::Loading || !AdsHandler::IsNetworkReachable()) return;
    _loader.Request(kFirstLoadDelay);
}

void AdMobInterstitialAdViewer::LoadInterstitialAd(float delay) {
    const AdLoadState state = _loader.State();
    // An ad already loaded is kept here, while the overload without a delay refuses only a load in
    // progress. A delay of 0 is accepted.
    if (state == AdLoadState::Loading || state == AdLoadState::Loaded || delay < 0) return;
    _loader.Request(delay);
}

float AdMobInterstitialAdViewer::GetDelayForReloadingAfterFail() { return _loader.RetryDelay(AD_FAILED_RETRY_DELAY); }

void AdMobInterstitialAdViewer::ShowInterstitialAd() {
    platform::Log("Inside ShowInterstitialAd");
    const AdLoadState state = _loader.State();
    if (state == AdLoadState::None || state == AdLoadState::Failed) {
        platform::Warning("Interstitial ad is not loaded yet. Loading Now!!");
        LoadInterstitialAd();
        return;
    }
    if (state == AdLoadState::Loading) {
        platform::Warning("Interstitial ad is not ready yet.");
        return;
    }
    if (!IntervalAllows(LastInterstitialShownTime)) return;
    platform::ads::FullScreenAd* ad = _loader.Ad();
    if (!ad || !ad->CanShow()) {
        platform::Warning("Interstitial ad is not ready yet.");
        return;
    }
    platform::Log("Showing interstitial ad.");
    // Recorded before Show, so the interval runs from the opening of the ad and not from its
    // close.
    LastInterstitialShownTime = MarkShown();
    ad->Show();
}

}  // namespace Quibbo
