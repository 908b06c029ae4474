#pragma once
// The regional network's interstitial viewer: readiness is the network's own answer.

#include <memory>
#include <string>

#include "Quibbo/Modules/Ads/AdLoadState.h"
#include "Quibbo/Modules/Ads/InterstitialAdViewer.h"
#include "platform/ads/AdNetwork.h"

namespace Quibbo {

/// Starts the regional network, loads its interstitial, shows it under the interval rule and reloads after a close.
class IronSourceInterstitialAdViewer : public InterstitialAdViewer {
public:
    static constexpr const char* kInterstitialUnit = "interstitial";

    static void Describe(engine::Type<IronSourceInterstitialAdViewer>& type) {
        type.Base<InterstitialAdViewer>()
            .Field("_appKey", &IronSourceInterstitialAdViewer::_appKey)
            .Operation("LoadBannerAd", &IronSourceInterstitialAdViewer::LoadBannerAd)
            .Operation("ShowBannerAd", &IronSourceInterstitialAdViewer::ShowBannerAd)
            .Operation("HideBannerAd", &IronSourceInterstitialAdViewer::HideBannerAd)
            .Operation("DestroyBannerAd", &IronSourceInterstitialAdViewer::DestroyBannerAd);
    }

    /// Debugging switches of the network; nothing in the app sets them.
    static inline bool ValidateIntegration = false;
    static inline bool Testing = false;

    void InitializeIronSource();
    void LoadInterstitialAd() override;
    void ShowInterstitialAd() override;
    bool IsInterstitialReady() const { return ad_ && ad_->CanShow(); }
    bool IsInitialized() const { return isInitialized_; }
    AdLoadState LoadState() const { return _interstitialAdLoadState; }

    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();

    std::string _appKey;

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnLoaded(std::shared_ptr<platform::ads::FullScreenAd> ad, std::optional<platform::ads::AdError> error);

    std::shared_ptr<platform::ads::FullScreenAd> ad_;
    std::shared_ptr<platform::ads::BannerView> banner_;
    AdLoadState _interstitialAdLoadState = AdLoadState::None;
    float _lastInterstitialShownTime = 0;
    bool isInitialized_ = false;
};

}  // namespace Quibbo
