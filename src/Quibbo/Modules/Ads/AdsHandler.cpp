/*
 * Forwards the app's ad calls to the registered viewers, behind the format's switch and, except
 * for the banner reload, a flag that a routine sets once a network is up. The first instance to
 * start becomes the shared one, through which the network modules register their viewers. It also
 * delivers the networks' queued callbacks from its Update, so they depend on this object staying
 * active.
 */
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/initializer/InternetConnectivityInitializer.h"

#include "Quibbo/Modules/Ads/AdMobInitializer.h"
#include "Quibbo/Modules/Ads/IronSourceInitializer.h"
#include "Quibbo/Modules/SystemBack/LeaveGame.h"
#include "Quibbo/initializer/ConsentFormInitializer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/Log.h"
#include "platform/ads/CallbackQueue.h"

namespace Quibbo {

engine::Handle<AdsHandler> AdsHandler::Instance;

void AdsHandler::Start() {
    if (Instance) {
        // The return keeps a duplicate from taking over Instance or starting a second wait.
        Destroy(GetObject());
        return;
    }
    Instance = engine::Handle<AdsHandler>(this);
    // Only an object without a parent is kept across scenes; one with a parent shares that
    // parent's fate.
    if (!GetObject().GetTransform().Parent()) KeepAcrossScenes(GetObject());
    StartRoutine(WaitForAnAdNetwork());
}

void AdsHandler::Update() {
    // The networks' callbacks reach the app here, on the main thread.
    if (Instance.TryGet() == this) platform::ads::CallbackQueue::Instance().Deliver();
}

void AdsHandler::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the handle that points to the first
    // instance.
    if (Instance.TryGet() == this) Instance.Reset();
}

bool AdsHandler::AnAdNetworkIsUp() {
    // A module missing from the scene counts as not up, rather than failing every frame.
    auto up = [](const auto& module) { return module && module->IsInitialized(); };
    // The first network counts only together with the consent form, while the other network's
    // module counts by itself.
    return (up(Initializer::ConsentFormInitializer::Instance()) && up(AdMobInitializer::Instance())) ||
           up(IronSourceInitializer::Instance());
}

engine::Routine AdsHandler::WaitForAnAdNetwork() {
    const engine::Wait up = engine::Until([] { return AnAdNetworkIsUp(); });
    co_await up;
    // Nothing here sets it back, so the calls stay open from now on.
    isInitialized_ = true;
}

void AdsHandler::ShowBannerAd() {
    if (HasBannerAds && isInitialized_ && BannerAdViewer) BannerAdViewer->SetAdVisibility(true);
}

void AdsHandler::HideBannerAd() {
    if (!HasBannerAds || !isInitialized_) return;
    // The log line below is written even when no viewer is registered.
    if (BannerAdViewer) BannerAdViewer->SetAdVisibility(false);
    platform::Log("Hide Banner Ad");
}

void AdsHandler::ShowMRECBannerAd() {
    if (!HasBannerAds || !isInitialized_) return;
    if (MRECBannerAdViewer) MRECBannerAdViewer->SetAdVisibility(true);
    platform::Log("Show MRECBanner Ad");
}

void AdsHandler::HideMRECBannerAd() {
    if (HasBannerAds && isInitialized_ && MRECBannerAdViewer) MRECBannerAdViewer->SetAdVisibility(false);
}

void AdsHandler::LoadBannerAd() {
    if (HasBannerAds && BannerAdViewer) BannerAdViewer->ReloadAd();
}

void AdsHandler::LoadInterstitialAd() {
    if (HasInterstitialAds && isInitialized_ && InterstitialAdViewer) InterstitialAdViewer->LoadInterstitialAd();
}

void AdsHandler::ShowInterstitialAd() {
    if (HasInterstitialAds && isInitialized_ && InterstitialAdViewer) InterstitialAdViewer->ShowInterstitialAd();
}

bool AdsHandler::IsBannerAdShowing() const { return BannerAdViewer && BannerAdViewer->IsShowing(); }

std::pair<float, float> AdsHandler::BannerSize() const {
    // Without a viewer the size is 0 by 0, so a caller laying out around the banner reserves no
    // room.
    if (!BannerAdViewer) return {0, 0};
    return {BannerAdViewer->GetWidthInPixels(), BannerAdViewer->GetHeightInPixels()};
}

bool AdsHandler::IsNetworkReachable() {
    if (Initializer::InternetConnectivityInitializer::HasInternet) return true;
    platform::Warning("No Internet Connection");
    return false;
}

}  // namespace Quibbo
