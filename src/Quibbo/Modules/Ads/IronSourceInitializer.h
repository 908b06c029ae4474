#pragma once
// The start-up module of the regional ad network: in the regional mode it starts the network and registers its
// viewers.

#include "Quibbo/Modules/Ads/BannerAdViewer.h"
#include "Quibbo/Modules/Ads/IronSourceInterstitialAdViewer.h"
#include "Quibbo/initializer/ModuleInitializerSingleton.h"
#include "engine/scene/Routine.h"

namespace Quibbo {

/// Runs only in the regional mode; elsewhere it reports success and stays uninitialized.
class IronSourceInitializer : public Initializer::ModuleInitializerSingleton<IronSourceInitializer> {
public:
    static void Describe(engine::Type<IronSourceInitializer>& type) {
        type.Base<Initializer::ModuleInitializer>()
            .Field("_ironSourceBannerAdViewer", &IronSourceInitializer::_ironSourceBannerAdViewer)
            .Field("_ironSourceInterstitialAdViewer", &IronSourceInitializer::_ironSourceInterstitialAdViewer);
    }

    void Initialize(Action onSuccess, Action onFailure) override;
    void OnSuccess(Action callback) override;
    void SkipInitialization(Action onSkip) {
        if (onSkip) onSkip();
    }

    engine::Handle<IronSourceBannerAdViewer> _ironSourceBannerAdViewer;
    engine::Handle<IronSourceInterstitialAdViewer> _ironSourceInterstitialAdViewer;

private:
    engine::Routine StartNetwork(Action onSuccess, Action onFailure);
    float _startTime = 0;
};

}  // namespace Quibbo
