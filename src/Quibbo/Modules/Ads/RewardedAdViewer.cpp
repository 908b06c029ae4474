/*
 * Guards the loader's requests and shows the rewarded ad. The first load waits for AdsHandler;
 * later ones come from the loader's retry and reload callbacks or from a show request that finds
 * nothing loaded.
 */
#include "Quibbo/Modules/Ads/RewardedAdViewer.h"

#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "platform/Log.h"
#include "utilities/ComponentExtensions.h"

namespace Quibbo {

void RewardedAdViewer::StartLoadingAd() {
    engine::Handle<RewardedAdViewer> self(this);
    utilities::ComponentExtensions::WaitUntilAndInvoke(
        *this, [] { return AdsHandler::Instance && AdsHandler::Instance->IsInitialized(); },
        [self] {
            if (self) self->LoadRewardedAd();
        });
}

void RewardedAdViewer::LoadRewardedAd() { LoadRewardedAd(0); }

void RewardedAdViewer::LoadRewardedAd(float delay) {
    if (delay < 0) return;
    // Loading also covers a request still waiting out its delay. Without a connection the call is
    // dropped and the state kept, so a later show request can try again.
    if (loader_.State() == AdLoadState::Loading || !AdsHandler::IsNetworkReachable()) return;
    loader_.Request(delay);
}

float RewardedAdViewer::GetDelayForReloadingAfterFail() { return loader_.RetryDelay(adFailedRetryDelay); }

bool RewardedAdViewer::ShowRewardedAd() {
    platform::Log("Inside ShowRewardedAd");
    const AdLoadState state = loader_.State();
    if (state == AdLoadState::None || state == AdLoadState::Failed) {
        platform::Warning("Rewarded ad is not loaded yet. Loading Now!!");
        // The load has only begun, so this call still returns false and the caller must ask again.
        LoadRewardedAd();
        return false;
    }
    platform::ads::FullScreenAd* ad = loader_.Ad();
    if (state == AdLoadState::Loading || !ad || !ad->CanShow()) {
        platform::Warning("Rewarded ad is not ready yet.");
        return false;
    }
    platform::Log("Showing rewarded ad.");
    engine::Handle<RewardedAdViewer> self(this);
    ad->Show([self](const platform::ads::Reward& reward) {
        platform::Log("User has earned the reward. Reward type : {} Reward amount : {}", reward.type, reward.amount);
        // Raised only when the reward is granted; the true returned below means just that the show
        // started.
        if (self) self->OnRewardEarned.Raise();
    });
    return true;
}

}  // namespace Quibbo
