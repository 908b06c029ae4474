#pragma once
// The base of the interstitial viewers: load one full-screen ad, show it when the facade asks.

#include <string>

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Quibbo {

/// Keeps one interstitial of its network ready and shows it at most once every `TimeBetweenInterstitialAdInSecs`.
class InterstitialAdViewer : public engine::Component {
public:
    static void Describe(engine::Type<InterstitialAdViewer>& type) {
        type.Operation("LoadInterstitialAd", &InterstitialAdViewer::LoadInterstitialAd)
            .Operation("ShowInterstitialAd", &InterstitialAdViewer::ShowInterstitialAd);
    }

    virtual void LoadInterstitialAd() = 0;
    virtual void ShowInterstitialAd() = 0;

    /// Game-clock seconds of the last ad shown (creation, until the first).
    float LastInterstitialShownTime = 0;

protected:
    void Awake() override;
    /// The interval rule, from this viewer's last ad or any viewer's, whichever came later: true when an ad may be
    /// shown now, else logs why not.
    bool IntervalAllows(float lastShownTime) const;
    /// Notes an ad shown now for every viewer's interval; returns the game clock.
    float MarkShown() const;
    float GameClock() const;
};

}  // namespace Quibbo
