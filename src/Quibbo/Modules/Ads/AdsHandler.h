#pragma once
// The one entry point through which the app shows ads; it holds the viewers the ad-network modules register.

#include <utility>

#include "Quibbo/Modules/Ads/BannerAdViewer.h"
#include "Quibbo/Modules/Ads/InterstitialAdViewer.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace Quibbo {

/// Shows, hides and loads ads through the registered viewers, once an ad network is up. Until then every show, hide
/// and load call is ignored (a banner request made then is lost).
class AdsHandler : public engine::Component {
public:
    static void Describe(engine::Type<AdsHandler>& type) {
        type.Field("IsChildDirected", &AdsHandler::IsChildDirected)
            .Field("HasBannerAds", &AdsHandler::HasBannerAds)
            .Field("HasInterstitialAds", &AdsHandler::HasInterstitialAds)
            .Field("TimeBetweenInterstitialAdInSecs", &AdsHandler::TimeBetweenInterstitialAdInSecs)
            .Field("BannerAdViewer", &AdsHandler::BannerAdViewer)
            .Field("MRECBannerAdViewer", &AdsHandler::MRECBannerAdViewer)
            .Field("InterstitialAdViewer", &AdsHandler::InterstitialAdViewer)
            .Operation("ShowBannerAd", &AdsHandler::ShowBannerAd)
            .Operation("HideBannerAd", &AdsHandler::HideBannerAd)
            .Operation("ShowMRECBannerAd", &AdsHandler::ShowMRECBannerAd)
            .Operation("HideMRECBannerAd", &AdsHandler::HideMRECBannerAd)
            .Operation("LoadBannerAd", &AdsHandler::LoadBannerAd)
            .Operation("LoadInterstitialAd", &AdsHandler::LoadInterstitialAd)
            .Operation("ShowInterstitialAd", &AdsHandler::ShowInterstitialAd);
    }

    /// The first facade that started; later copies destroy their object.
    static engine::Handle<AdsHandler> Instance;

    void ShowBannerAd();
    void HideBannerAd();
    void ShowMRECBannerAd();
    void HideMRECBannerAd();
    void LoadBannerAd();
    void LoadInterstitialAd();
    /// Takes nothing and returns nothing, so that it can run behind a scene switch's curtain.
    void ShowInterstitialAd();

    bool IsBannerAdShowing() const;
    std::pair<float, float> BannerSize() const;
    /// False, with the warning "No Internet Connection", when the device is offline.
    static bool IsNetworkReachable();

    /// True once an ad network is up; it opens every call above.
    bool IsInitialized() const { return isInitialized_; }

    bool IsChildDirected = true;
    bool HasBannerAds = false;
    bool HasInterstitialAds = false;
    float TimeBetweenInterstitialAdInSecs = 90;
    engine::Handle<::Quibbo::BannerAdViewer> BannerAdViewer;
    engine::Handle<::Quibbo::MRECBannerAdViewer> MRECBannerAdViewer;
    engine::Handle<::Quibbo::InterstitialAdViewer> InterstitialAdViewer;

    /// Game-clock seconds of the last interstitial any viewer showed: a viewer registered later (the regional one
    /// after the first) keeps the interval from it too.
    float lastInterstitialShownTime = -1e9f;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine WaitForAnAdNetwork();
    static bool AnAdNetworkIsUp();
    bool isInitialized_ = false;
};

}  // namespace Quibbo
