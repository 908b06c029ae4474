#pragma once
// Keeps one rewarded ad loaded and shows it on request; the reward arrives through an event list.

#include <string>

#include "Quibbo/Modules/Ads/AdLoadState.h"
#include "Quibbo/Modules/Ads/FullScreenAdLoader.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace Quibbo {

/// Loads its first ad once the facade is open, reloads after every close, retries failures on a back-off from an
/// editable base delay. Not registered with the facade, and under no interval rule.
class RewardedAdViewer : public engine::Component {
public:
    static constexpr const char* ADTestUnitId = "sample/rewarded";
    static constexpr int maxAdFailedRetryCount = AdRetryBackOff::kFailuresAtBaseDelay;

    static void Describe(engine::Type<RewardedAdViewer>& type) {
        type.Field("useTestAd", &RewardedAdViewer::useTestAd)
            .Field("_adUnitId", &RewardedAdViewer::_adUnitId)
            .Field("adFailedRetryDelay", &RewardedAdViewer::adFailedRetryDelay)
            .Field("OnRewardEarned", &RewardedAdViewer::OnRewardEarned)
            .Operation("ShowRewardedAd", &RewardedAdViewer::ShowRewardedAd)
            .Operation("LoadRewardedAd", static_cast<void (RewardedAdViewer::*)()>(&RewardedAdViewer::LoadRewardedAd));
    }

    /// True when a show was started.
    bool ShowRewardedAd();
    void LoadRewardedAd();
    /// A negative delay means no reload.
    void LoadRewardedAd(float delay);
    void StartLoadingAd();
    float GetDelayForReloadingAfterFail();
    bool IsAdLoaded() const { return loader_.Ad() && loader_.State() == AdLoadState::Loaded; }
    AdLoadState LoadState() const { return loader_.State(); }
    int FailedRetryCounter() const { return loader_.Failures(); }

    bool useTestAd = true;
    std::string _adUnitId;
    float adFailedRetryDelay = 10;
    engine::EventList<> OnRewardEarned;

protected:
    void Start() override { StartLoadingAd(); }

private:
    FullScreenAdLoader loader_{
        *this,
        {platform::ads::AdFormat::Rewarded, "Rewarded", "Reward ",
         [this] { return std::string(useTestAd ? ADTestUnitId : _adUnitId); },
         [this] { LoadRewardedAd(GetDelayForReloadingAfterFail()); }, [this] { LoadRewardedAd(); }}};
};

}  // namespace Quibbo
