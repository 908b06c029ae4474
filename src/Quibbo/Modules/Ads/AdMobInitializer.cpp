/*
 * Decides at start-up whether the first ad network may run, starts it and hands its viewers to the
 * ads facade. Initialize reads its settings from the facade and the inspector, then passes a row
 * of gates: one that turns ads off on purpose still reports success, while an unfinished consent
 * form reports failure. Past the gates a routine starts the network, waits for its callback or a
 * timeout, and ends in OnSuccess or OnFailure.
 */
#include "Quibbo/Modules/Ads/AdMobInitializer.h"

#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/PluginManager.h"
#include "Quibbo/initializer/ConsentFormInitializer.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "platform/ads/Ads.h"

namespace Quibbo {

namespace {
float GameClock(const engine::Component& by) { return float(by.Time().time); }
}  // namespace

void AdMobInitializer::Initialize(Action onSuccess, Action onFailure) {
    // Taken before the gates, because StartNetwork measures its timeout from this moment.
    _startTime = GameClock(*this);
    // With no facade in the scene, requests are treated as child-directed.
    _isChildDirected = AdsHandler::Instance ? AdsHandler::Instance->IsChildDirected : true;
    _testDeviceIds = _adMobInspector ? _adMobInspector->TestDeviceIds : std::vector<std::string>{};
    // This gate comes before the network and the consent form are looked at, and calls onSuccess
    // so that the caller is not left waiting.
    if (PluginManager::CountryIsRussia()) {
        if (onSuccess) onSuccess();
        platform::Log("Admob initialization turned off in russia.");
        return;
    }
    if (!platform::ads::Network(platform::ads::NetworkId::First)) {
        // Ads are off in this configuration: nothing is requested, and the facade stays closed.
        if (onSuccess) onSuccess();
        platform::Log("Admob not initialized. Ads are off.");
        return;
    }
    if (!Initializer::ConsentFormInitializer::Instance() ||
        !Initializer::ConsentFormInitializer::Instance()->IsInitialized()) {
        OnFailure("Consent form not Initialized.", std::move(onFailure));
        return;
    }
    if (!Initializer::ConsentFormInitializer::Instance()->CanRequestAds) {
        if (onSuccess) onSuccess();
        platform::Log("Admob not initialized. ConsentForm - Can request ads returned false.");
        return;
    }
    StartRoutine(StartNetwork(std::move(onSuccess), std::move(onFailure)));
}

engine::Routine AdMobInitializer::StartNetwork(Action onSuccess, Action onFailure) {
    platform::Log("InitializeGoogleAdMob");
    platform::ads::InitOptions options;
    if (_isChildDirected) {
        options.childDirected = true;
        options.testDeviceIds = _testDeviceIds;
        for (const auto& id : _testDeviceIds) platform::Log("test device id : {}", id);
    }
    // The network may answer after this component is gone, so the callback holds a handle and
    // tests it before setting the flag.
    engine::Handle<AdMobInitializer> self(this);
    platform::ads::Network(platform::ads::NetworkId::First)
        ->Initialize(options, [self](const platform::ads::InitStatus& status) {
            // Two adapters, A ready and B not, give "A=Ready, B=NotReady"; the separator is left
            // out while the text is still empty.
            std::string text;
            for (const auto& [name, state] : status.adapters)
                text += (text.empty() ? "" : ", ") + name + "=" +
                        (state == platform::ads::AdapterState::Ready ? "Ready" : "NotReady");
            platform::Log("Google Admob Initialization Complete. Status: {}", text);
            // Adapter states are only logged: the module counts as initialized even if some
            // adapters are not ready.
            for (const auto& [name, state] : status.adapters) {
                if (state == platform::ads::AdapterState::NotReady)
                    platform::Log("Adapter: {} not ready.", name);
                else
                    platform::Log("Adapter: {} is initialized.", name);
            }
            if (self) self->SetInitialized(true);
        });
    const float timeout = TimeoutInSeconds;
    const float start = _startTime;
    // The handle is tested first, so the other two conditions are not evaluated on a component
    // that is gone. With a start of 12 and a timeout of 10, the wait gives up at the first check
    // after 22.
    const engine::Wait up = engine::Until(
        [self, timeout, start] { return !self || self->IsInitialized() || GameClock(*self) - start > timeout; });
    co_await up;
    // The flag decides the outcome, not what ended the wait, so a network that came up just as the
    // time ran out still counts as a success.
    if (IsInitialized())
        OnSuccess(std::move(onSuccess));
    else
        OnFailure("Timeout", std::move(onFailure));
}

void AdMobInitializer::OnSuccess(Action callback) {
    // Each viewer needs the facade, its format's switch and its own handle. Whatever is lacking is
    // skipped quietly, and the callback still reports success.
    auto* ads = AdsHandler::Instance.TryGet();
    if (ads && ads->HasBannerAds && _adMobBannerAdViewer) {
        _adMobBannerAdViewer->StartLoadingAndShowAd();
        ads->BannerAdViewer = _adMobBannerAdViewer;
        platform::Log("Calling from banner ad");
    }
    if (ads && ads->HasBannerAds && _mrecadMobBannerAdViewer) {
        _mrecadMobBannerAdViewer->StartLoadingAndShowAd();
        ads->MRECBannerAdViewer = _mrecadMobBannerAdViewer;
        platform::Log("Calling from MREC banner ad");
    }
    if (ads && ads->HasInterstitialAds && _adMobInterstitialAdViewer) {
        _adMobInterstitialAdViewer->LoadInterstitialAd();
        ads->InterstitialAdViewer = _adMobInterstitialAdViewer;
    }
    platform::Log("Admob initialized successfully.");
    if (callback) callback();
}

void AdMobInitializer::OnFailure(const std::string& reason, Action callback) {
    platform::Log("Admob failed to initialize. Reason: {}", reason);
    if (callback) callback();
}

}  // namespace Quibbo
