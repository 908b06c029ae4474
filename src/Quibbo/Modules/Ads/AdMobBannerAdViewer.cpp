/*
 * Drives one banner view for the viewer component that owns it. StartLoading creates the view and
 * starts a routine that waits for the ads facade and the network before it asks for an ad. A
 * failed load schedules ReloadAd on the owner, which starts that routine again. Visibility is kept
 * in the owner's own flag, which this class holds by reference, so it can be applied again when an
 * ad arrives.
 */
#include "Quibbo/Modules/Ads/AdMobBannerAdViewer.h"

#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "platform/Log.h"
#include "platform/ads/Ads.h"

namespace Quibbo {

using platform::ads::AdSize;

AdSize AdMobBannerView::BannerAdSize() const {
    switch (_bannerAdSize) {
        case BannerAdSizeEnum::MediumRectangle:
            return AdSize::MediumRectangle();
        case BannerAdSizeEnum::LeaderBoard:
            return AdSize::Leaderboard();
        case BannerAdSizeEnum::AdaptiveBanner:
            // The configured width counts only when the custom-width flag is set; otherwise the
            // adaptive banner takes the full width.
            return AdSize::Adaptive(_bannerAdCustomWidth ? _bannerAdWidth : AdSize::kFullWidth);
        default:
            return AdSize::Banner();
    }
}

void AdMobBannerView::StartLoading() {
    CreateView();
    _adLoadRoutine = owner_.StartRoutine(LoadRoutine());
}

void AdMobBannerView::Reload() {
    // A routine still waiting is stopped first; otherwise both would go on to load the same view.
    if (_adLoadRoutine) owner_.StopRoutine(_adLoadRoutine);
    _adLoadRoutine = owner_.StartRoutine(LoadRoutine());
}

void AdMobBannerView::Destroy() {
    if (!view_) return;
    platform::Log("Destroying banner ad.");
    view_->Destroy();
    view_.reset();
}

void AdMobBannerView::SetVisibility(bool visible) {
    if (!view_) return;
    if (visible)
        view_->Show();
    else
        view_->Hide();
    showing_ = visible;
}

void AdMobBannerView::CreateView() {
    platform::Log("Creating banner view");
    if (view_) Destroy();
    auto network = platform::ads::Network(platform::ads::NetworkId::First);
    if (!network) {
        platform::Error("Banner view has no ad network to come from");
        return;
    }
    const AdSize size = BannerAdSize();
    // The last argument is the opposite of hideAtCreation_: the banner viewer passes false here,
    // the medium rectangle true.
    view_ = network->CreateBanner(BannerADUnitId(), size, BannerAdPosition, !hideAtCreation_);
    platform::Log("{}banner view sizes are", size.name);

    // This object is a base part of the owner, so a live owner handle also means that the captured
    // this is valid.
    engine::Handle<BannerAdViewer> owner(owner_);
    // The view stores this callback, so a shared pointer inside it would make the view keep itself
    // alive.
    std::weak_ptr<platform::ads::BannerView> weak = view_;
    view_->onLoaded = [this, owner, weak] {
        if (!owner) return;
        if (auto view = weak.lock()) platform::Log("Banner view loaded an ad with response : {}", view->ResponseInfo());
        platform::Log("Banner loaded");
        // Applies the current flag to the view now that it has an ad.
        SetVisibility(showing_);
    };
    view_->onLoadFailed = [owner](const platform::ads::AdError& error) {
        platform::Error("Banner view failed to load an ad with error : {}", error.message);
        if (owner) owner->Invoke("ReloadAd", BannerAdViewer::RETRY_DELAY_AFTER_ERROR);
    };
    view_->events.onPaid = [](const platform::ads::AdValue& value) {
        platform::Log("Banner view paid {} {}.", value.value, value.currencyCode);
    };
    view_->events.onImpression = [] { platform::Log("Banner view recorded an impression."); };
    view_->events.onClicked = [] { platform::Log("Banner view was clicked."); };
    view_->events.onOpened = [] { platform::Log("Banner view full screen content opened."); };
    view_->events.onClosed = [] { platform::Log("Banner view full screen content closed."); };
}

engine::Routine AdMobBannerView::LoadRoutine() {
    platform::Log("Checking if Admob is initialized...");
    // Neither wait has a time limit: offline, the routine stays here until the network returns or
    // Reload replaces it.
    const engine::Wait open =
        engine::Until([] { return AdsHandler::Instance && AdsHandler::Instance->IsInitialized(); });
    co_await open;
    platform::Log("Admob is initialized successfully.");
    platform::Log("Checking internet connection...");
    const engine::Wait reachable = engine::Until([] { return AdsHandler::IsNetworkReachable(); });
    co_await reachable;
    platform::Log("Internet connection reachable.");
    // The view can be missing after Destroy, or when no network was there at the first attempt.
    if (!view_) CreateView();
    platform::Log("Loading banner ad...");
    if (view_) view_->Load();
    // Cleared at the end, so a later Reload does not try to stop a finished routine.
    _adLoadRoutine = {};
}

}  // namespace Quibbo

namespace engine {

void Codec<Quibbo::BannerAdSizeEnum, void>::Read(const YAML::Node& n, Quibbo::BannerAdSizeEnum& out, LoadContext& ctx) {
    using Size = Quibbo::BannerAdSizeEnum;
    constexpr std::pair<std::string_view, Size> kNames[] = {{"Banner", Size::Banner},
                                                            {"MediumRectangle", Size::MediumRectangle},
                                                            {"LeaderBoard", Size::LeaderBoard},
                                                            {"AdaptiveBanner", Size::AdaptiveBanner}};
    std::string text;
    if (!detail::ReadScalar(n, text, ctx, "a name")) return;
    // The match is exact, including case: "LeaderBoard" is accepted, "Leaderboard" is not. An
    // unknown name reports an error and leaves the output unchanged.
    for (const auto& [name, value] : kNames)
        if (name == text) return void(out = value);
    ctx.Error(n, "\"" + text + "\" is not one of Banner, MediumRectangle, LeaderBoard, AdaptiveBanner");
}

}  // namespace engine
