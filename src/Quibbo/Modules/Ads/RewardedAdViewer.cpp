#include "Quibbo/Modules/Ads/RewardedAdViewer.h"

#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "platform/Log.h"
#include "platform/ads/Ads.h"
#include "utilities/ComponentExtensions.h"

namespace Quibbo {

using platform::ads::AdError;
using platform::ads::FullScreenAd;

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
    if (adLoadState == AdLoadState::Loading || !AdsHandler::IsNetworkReachable()) return;
    platform::Log("Loading the rewarded ad.");
    adLoadState = AdLoadState::Loading;
    StartRoutine(DelayedRequest(delay));
}

engine::Routine RewardedAdViewer::DelayedRequest(float delay) {
    co_await engine::Seconds(delay);  // a zero wait lasts a frame: the request goes out on the next one
    if (rewardedAd) {
        rewardedAd->Destroy();
        rewardedAd.reset();
    }
    auto network = platform::ads::Network(platform::ads::NetworkId::First);
    if (!network) {
        OnLoaded(nullptr, AdError{0, "No ad network is configured."});
        co_return;
    }
    engine::Handle<RewardedAdViewer> self(this);
    network->Load(platform::ads::AdFormat::Rewarded, useTestAd ? ADTestUnitId : _adUnitId,
                  [self](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                      if (self) self->OnLoaded(std::move(ad), std::move(error));
                  });
}

void RewardedAdViewer::OnLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        adLoadState = AdLoadState::Failed;
        ++adFailedRetryCounter;
        platform::Error("Rewarded ad failed to load an ad with error : {}", error ? error->message : "no ad");
        LoadRewardedAd(GetDelayForReloadingAfterFail());
        return;
    }
    adLoadState = AdLoadState::Loaded;
    adFailedRetryCounter = 0;
    platform::Log("Rewarded ad loaded with response : {}", ad->ResponseInfo());
    rewardedAd = std::move(ad);
    Subscribe(*rewardedAd);
}

void RewardedAdViewer::Subscribe(FullScreenAd& ad) {
    engine::Handle<RewardedAdViewer> self(this);
    ad.events.onPaid = [](const platform::ads::AdValue& value) {
        platform::Log("Rewarded ad paid {} {}.", value.value, value.currencyCode);
    };
    ad.events.onImpression = [] { platform::Log("Rewarded ad recorded an impression."); };
    ad.events.onClicked = [] { platform::Log("Rewarded ad was clicked."); };
    ad.events.onOpened = [] { platform::Log("Rewarded ad full screen content opened."); };
    ad.events.onClosed = [self] {
        platform::Log("Rewarded ad full screen content closed.");
        if (!self) return;
        self->adLoadState = AdLoadState::None;
        platform::Log("Rewarded Ad full screen content closed.");
        self->LoadRewardedAd();
    };
    ad.events.onFailedToOpen = [self](const AdError& error) {
        platform::Error("Rewarded ad failed to open full screen content with error : {}", error.message);
        if (!self) return;
        self->adLoadState = AdLoadState::Failed;
        ++self->adFailedRetryCounter;
        platform::Error("Rewarded ad failed to open full screen content with error : {}", error.message);
        self->LoadRewardedAd(self->GetDelayForReloadingAfterFail());
    };
}

float RewardedAdViewer::GetDelayForReloadingAfterFail() {
    if (adFailedRetryCounter <= maxAdFailedRetryCount) return adFailedRetryDelay;
    platform::Log("Reward Ad Failed Retry Delay is increased to {} secs as ad has failed consequently {} times",
                  adFailedRetryDelay + float(adFailedRetryCounter - maxAdFailedRetryCount) * AdRetryBackOff::kStep,
                  adFailedRetryCounter);
    if (adFailedRetryCounter > AdRetryBackOff::kLastRetriedFailure)
        platform::Log(
            "Reward Ad has failed {} times. Ad Failed Retry Delay is set to -999f so that it will never be called "
            "again",
            adFailedRetryCounter);
    return AdRetryBackOff::Delay(adFailedRetryCounter, adFailedRetryDelay);
}

bool RewardedAdViewer::ShowRewardedAd() {
    platform::Log("Inside ShowRewardedAd");
    if (adLoadState == AdLoadState::None || adLoadState == AdLoadState::Failed) {
        platform::Warning("Rewarded ad is not loaded yet. Loading Now!!");
        LoadRewardedAd();
        return false;
    }
    if (adLoadState == AdLoadState::Loading || !rewardedAd || !rewardedAd->CanShow()) {
        platform::Warning("Rewarded ad is not ready yet.");
        return false;
    }
    platform::Log("Showing rewarded ad.");
    engine::Handle<RewardedAdViewer> self(this);
    rewardedAd->Show([self](const platform::ads::Reward& reward) {
        platform::Log("User has earned the reward. Reward type : {} Reward amount : {}", reward.type, reward.amount);
        if (self) self->OnRewardEarned.Raise();
    });
    return true;
}

}  // namespace Quibbo
