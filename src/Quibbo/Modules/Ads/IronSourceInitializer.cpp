/*
 * Starts the regional network in the regional mode and hands its viewers to AdsHandler. Initialize
 * reports success at once when there is nothing to start; otherwise StartNetwork polls the
 * interstitial viewer until it is initialized or the time runs out, and ends in OnSuccess or
 * OnFailure.
 */
#include "Quibbo/Modules/Ads/IronSourceInitializer.h"

#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/PluginManager.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "platform/ads/Ads.h"

namespace Quibbo {

namespace {
float IronSourceClock(const engine::Component& by) { return float(by.Time().time); }
}  // namespace

void IronSourceInitializer::Initialize(Action onSuccess, Action onFailure) {
    _startTime = IronSourceClock(*this);
    if (!PluginManager::CountryIsRussia()) {
        platform::Log("Iron source turned off outside russia.");
        // Success without SetInitialized: the caller can go on, while the module does not count as
        // started.
        if (onSuccess) onSuccess();
        return;
    }
    if (!platform::ads::Network(platform::ads::NetworkId::Regional)) {
        platform::Log("Iron source not initialized. Ads are off.");
        if (onSuccess) onSuccess();
        return;
    }
    platform::Error("Country is : {}", "True");
    StartRoutine(StartNetwork(std::move(onSuccess), std::move(onFailure)));
}

engine::Routine IronSourceInitializer::StartNetwork(Action onSuccess, Action onFailure) {
    engine::Handle<IronSourceInterstitialAdViewer> viewer = _ironSourceInterstitialAdViewer;
    if (viewer) viewer->InitializeIronSource();
    const float timeout = TimeoutInSeconds;
    const float start = _startTime;
    const engine::Wait up = engine::Until([this, viewer, timeout, start] {
        // Without a viewer the first half stays false, so the wait lasts the full timeout. With a
        // start at 5 and a timeout of 10, it gives up once the clock passes 15.
        return (viewer && viewer->IsInitialized()) || IronSourceClock(*this) - start > timeout;
    });
    co_await up;
    // The wait ends for either reason, so the viewer is asked again; a network that comes up later
    // is not registered.
    if (viewer && viewer->IsInitialized()) {
        SetInitialized(true);
        OnSuccess(std::move(onSuccess));
    } else {
        OnFailure("Iron source failed to initialize: Timeout", std::move(onFailure));
    }
}

void IronSourceInitializer::OnSuccess(Action callback) {
    platform::Log("Iron source initialized successfully.");
    auto* ads = AdsHandler::Instance.TryGet();
    // A missing viewer or a switched-off ad kind leaves the handler's field as it was.
    if (ads && ads->HasBannerAds && _ironSourceBannerAdViewer) ads->BannerAdViewer = _ironSourceBannerAdViewer;
    if (ads && ads->HasInterstitialAds && _ironSourceInterstitialAdViewer) {
        _ironSourceInterstitialAdViewer->LoadInterstitialAd();
        ads->InterstitialAdViewer = _ironSourceInterstitialAdViewer;
    }
    if (callback) callback();
}

}  // namespace Quibbo
