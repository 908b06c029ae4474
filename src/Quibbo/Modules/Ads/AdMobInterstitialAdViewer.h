#pragma once
// The first network's interstitial viewer: its own guards and delays over the load-and-retry machine.

#include <string>

#include "Quibbo/Modules/Ads/AdLoadState.h"
#include "Quibbo/Modules/Ads/FullScreenAdLoader.h"
#include "Quibbo/Modules/Ads/InterstitialAdViewer.h"

namespace Quibbo {

/// Loads an interstitial 2 s after it is asked to, reloads 5 s after each close and retries failures on a back-off.
class AdMobInterstitialAdViewer : public InterstitialAdViewer {
public:
    static constexpr const char* INTERSTITIAL_AD_TEST_UNIT_ID = "sample/interstitial";
    static constexpr float AD_FAILED_RETRY_DELAY = 10;
    static constexpr int MAX_AD_FAILED_RETRY_COUNT = AdRetryBackOff::kFailuresAtBaseDelay;
    static constexpr float kFirstLoadDelay = 2;
    static constexpr float kReloadAfterCloseDelay = 5;

    static void Describe(engine::Type<AdMobInterstitialAdViewer>& type) {
        type.Base<InterstitialAdViewer>()
            .Field("_useInterstitialTestId", &AdMobInterstitialAdViewer::_useInterstitialTestId)
            .Field("_interstitialADUnitId", &AdMobInterstitialAdViewer::_interstitialADUnitId);
    }

    using InterstitialAdViewer::LoadInterstitialAd;
    void LoadInterstitialAd() override;
    /// The reload after a close or a failure; a negative delay means no reload.
    void LoadInterstitialAd(float delay);
    void ShowInterstitialAd() override;
    float GetDelayForReloadingAfterFail();

    std::string InterstitialADUnitId() const {
        return _useInterstitialTestId ? INTERSTITIAL_AD_TEST_UNIT_ID : _interstitialADUnitId;
    }
    AdLoadState LoadState() const { return _loader.State(); }
    int FailedRetryCounter() const { return _loader.Failures(); }

    bool _useInterstitialTestId = true;
    std::string _interstitialADUnitId;

private:
    FullScreenAdLoader _loader{
        *this,
        {platform::ads::AdFormat::Interstitial, "Interstitial", "", [this] { return InterstitialADUnitId(); },
         [this] { LoadInterstitialAd(GetDelayForReloadingAfterFail()); },
         [this] { LoadInterstitialAd(kReloadAfterCloseDelay); }}};
};

}  // namespace Quibbo
