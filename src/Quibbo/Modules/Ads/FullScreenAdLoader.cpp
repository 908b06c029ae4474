/*
 * Runs the cycle of one full-screen ad: a request waits out its delay, drops the old ad, asks the
 * network, and lands in OnLoaded with an ad or an error. A success hooks up the ad's events; a
 * failure to load or open adds to the failure count and calls the viewer's retry, which can ask
 * RetryDelay how long to wait and come back through Request. State and count are updated before
 * the viewer is called, because its guards and delays read them.
 */
#include "Quibbo/Modules/Ads/FullScreenAdLoader.h"

#include <cctype>

#include "platform/Log.h"
#include "platform/ads/Ads.h"

namespace Quibbo {

using platform::ads::AdError;
using platform::ads::FullScreenAd;

FullScreenAdLoader::FullScreenAdLoader(engine::Component& owner, Settings settings)
    : owner_(owner), settings_(std::move(settings)), lowerName_(settings_.name) {
    for (char& c : lowerName_) c = char(std::tolower(static_cast<unsigned char>(c)));
}

void FullScreenAdLoader::Request(float delay) {
    platform::Log("Loading the {} ad.", lowerName_);
    // Set before the wait, not after it, so a viewer that checks for Loading turns away a second
    // request during the delay too.
    state_ = AdLoadState::Loading;
    owner_.StartRoutine(DelayedRequest(delay));
}

engine::Routine FullScreenAdLoader::DelayedRequest(float delay) {
    co_await engine::Seconds(delay);
    if (ad_) {
        ad_->Destroy();
        ad_.reset();
    }
    auto network = platform::ads::Network(platform::ads::NetworkId::First);
    // A missing network takes the same path as a failed load, so it is counted and retried on the
    // back-off.
    if (!network) {
        OnLoaded(nullptr, AdError{0, "No ad network is configured."});
        co_return;
    }
    // The loader captures itself bare and relies on the owner's handle, so it must live inside its
    // owner, as it does in RewardedAdViewer.
    engine::Handle<engine::Component> owner(&owner_);
    network->Load(settings_.format, settings_.unitId(),
                  [owner, this](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
                      if (owner) OnLoaded(std::move(ad), std::move(error));
                  });
}

void FullScreenAdLoader::OnLoaded(std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
    if (!ad || error) {
        state_ = AdLoadState::Failed;
        ++failures_;
        platform::Error("{} ad failed to load an ad with error : {}", settings_.name,
                        error ? error->message : std::string("no ad"));
        settings_.retry();
        return;
    }
    state_ = AdLoadState::Loaded;
    failures_ = 0;
    platform::Log("{} ad loaded with response : {}", settings_.name, ad->ResponseInfo());
    ad_ = std::move(ad);
    Subscribe(*ad_);
}

void FullScreenAdLoader::Subscribe(FullScreenAd& ad) {
    engine::Handle<engine::Component> owner(&owner_);
    // The callbacks keep their own copy of the name, so those that only log need neither the
    // loader nor its owner.
    const std::string name(settings_.name);
    ad.events.onPaid = [name](const platform::ads::AdValue& value) {
        platform::Log("{} ad paid {} {}.", name, value.value, value.currencyCode);
    };
    ad.events.onImpression = [name] { platform::Log("{} ad recorded an impression.", name); };
    ad.events.onClicked = [name] { platform::Log("{} ad was clicked.", name); };
    ad.events.onOpened = [name] { platform::Log("{} ad full screen content opened.", name); };
    ad.events.onClosed = [owner, name, this] {
        platform::Log("{} ad full screen content closed.", name);
        if (!owner) return;
        // With None set first, a reload that the viewer skips leaves a state from which a later
        // show request can start a load.
        state_ = AdLoadState::None;
        platform::Log("{} Ad full screen content closed.", name);
        settings_.reloadAfterClose();
    };
    ad.events.onFailedToOpen = [owner, name, this](const AdError& error) {
        platform::Error("{} ad failed to open full screen content with error : {}", name, error.message);
        if (!owner) return;
        state_ = AdLoadState::Failed;
        // The successful load set the count to zero, so a failed opening starts a new run of
        // failures.
        ++failures_;
        platform::Error("{} ad failed to open full screen content with error : {}", name, error.message);
        settings_.retry();
    };
}

float FullScreenAdLoader::RetryDelay(float base) const {
    if (failures_ <= AdRetryBackOff::kFailuresAtBaseDelay) return base;
    platform::Log("{}Ad Failed Retry Delay is increased to {} secs as ad has failed consequently {} times",
                  settings_.backOffName,
                  base + float(failures_ - AdRetryBackOff::kFailuresAtBaseDelay) * AdRetryBackOff::kStep, failures_);
    if (failures_ > AdRetryBackOff::kLastRetriedFailure)
        platform::Log(
            "{}Ad has failed {} times. Ad Failed Retry Delay is set to -999f so that it will never be called again",
            settings_.backOffName, failures_);
    // The result turns negative after the last retried failure, and
    // RewardedAdViewer::LoadRewardedAd drops a negative delay, which ends the chain.
    return AdRetryBackOff::Delay(failures_, base);
}

}  // namespace Quibbo
