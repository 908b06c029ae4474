#pragma once
// The start-up module of the first ad network: behind consent, it starts the network and registers its viewers.

#include <string>
#include <vector>

#include "Quibbo/Modules/Ads/AdMobBannerAdViewer.h"
#include "Quibbo/Modules/Ads/AdMobInterstitialAdViewer.h"
#include "Quibbo/Modules/Ads/AdmobInspector.h"
#include "Quibbo/initializer/ModuleInitializerSingleton.h"
#include "engine/scene/Routine.h"

namespace Quibbo {

/// Outside the regional mode and with consent to request ads, starts the first network (child-directed when the
/// facade says so) and, once it is up, starts and registers the banner, medium-rectangle and interstitial viewers.
class AdMobInitializer : public Initializer::ModuleInitializerSingleton<AdMobInitializer> {
public:
    static void Describe(engine::Type<AdMobInitializer>& type) {
        type.Base<Initializer::ModuleInitializer>()
            .Field("_adMobBannerAdViewer", &AdMobInitializer::_adMobBannerAdViewer)
            .Field("_mrecadMobBannerAdViewer", &AdMobInitializer::_mrecadMobBannerAdViewer)
            .Field("_adMobInterstitialAdViewer", &AdMobInitializer::_adMobInterstitialAdViewer)
            .Field("_adMobInspector", &AdMobInitializer::_adMobInspector);
    }

    void Initialize(Action onSuccess, Action onFailure) override;
    void OnSuccess(Action callback) override;
    void OnFailure(const std::string& reason, Action callback) override;
    /// Reports through `onSkip` only; nothing in the app calls it.
    void SkipInitialization(Action onSkip) {
        if (onSkip) onSkip();
    }

    engine::Handle<AdMobBannerAdViewer> _adMobBannerAdViewer;
    engine::Handle<AdMobMRECBannerAdViewer> _mrecadMobBannerAdViewer;
    engine::Handle<AdMobInterstitialAdViewer> _adMobInterstitialAdViewer;
    engine::Handle<AdmobInspector> _adMobInspector;

private:
    engine::Routine StartNetwork(Action onSuccess, Action onFailure);

    bool _isChildDirected = true;
    std::vector<std::string> _testDeviceIds;
    float _startTime = 0;
};

}  // namespace Quibbo
