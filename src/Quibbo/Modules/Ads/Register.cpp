/*
 * Adds the advertising module's types to the engine's shared registry, each under a fixed name; a
 * type's Describe supplies the fields, operations and base that go with it.
 */
#include "Quibbo/Modules/Ads/Register.h"

#include "Quibbo/Modules/Ads/AdMobBannerAdViewer.h"
#include "Quibbo/Modules/Ads/AdMobInitializer.h"
#include "Quibbo/Modules/Ads/AdMobInterstitialAdViewer.h"
#include "Quibbo/Modules/Ads/AdmobInspector.h"
#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "Quibbo/Modules/Ads/AdsOverlay.h"
#include "Quibbo/Modules/Ads/IronSourceInitializer.h"
#include "Quibbo/Modules/Ads/IronSourceInterstitialAdViewer.h"
#include "Quibbo/Modules/Ads/RewardedAdViewer.h"
#include "Quibbo/initializer/ConsentFormInitializer.h"
#include "engine/data/Type.h"

namespace Quibbo::Modules::Ads {

void Register() {
    // The registry is a single shared instance, so Register leaves its result there and returns
    // nothing.
    auto& registry = engine::Registry::Instance();
    // The start-up modules' base and runner come first: the modules name them as their base.

    registry.Add<AdsHandler>("Quibbo.AdsHandler");
    // The base goes in ahead of the interstitial viewers, because IronSourceInterstitialAdViewer
    // names it as its base in Describe.
    registry.Add<InterstitialAdViewer>("Quibbo.InterstitialAdViewer");
    registry.Add<AdMobInterstitialAdViewer>("Quibbo.AdMobInterstitialAdViewer");
    registry.Add<IronSourceInterstitialAdViewer>("Quibbo.IronSourceInterstitialAdViewer");
    // The same order holds for banners: MRECBannerAdViewer and IronSourceBannerAdViewer both name
    // this type as their base.
    registry.Add<BannerAdViewer>("Quibbo.BannerAdViewer");
    registry.Add<MRECBannerAdViewer>("Quibbo.MRECBannerAdViewer");
    registry.Add<IronSourceBannerAdViewer>("Quibbo.IronSourceBannerAdViewer");
    registry.Add<AdMobBannerAdViewer>("Quibbo.AdMobBannerAdViewer");
    registry.Add<AdMobMRECBannerAdViewer>("Quibbo.AdMobMRECBannerAdViewer");
    registry.Add<AdmobInspector>("Quibbo.AdmobInspector");
    registry.Add<AdsPreferencesAsset>("Quibbo.AdsPreferencesAsset");
    registry.Add<RewardedAdViewer>("Quibbo.RewardedAdViewer");
    registry.Add<AdMobInitializer>("Quibbo.AdMobInitializer");
    // Follows both regional viewers, to which its two described fields hold handles.
    registry.Add<IronSourceInitializer>("Quibbo.IronSourceInitializer");
    registry.Add<AdCreative>("Quibbo.AdCreative");
    registry.Add<AdCreativeView>("Quibbo.AdCreativeView");
    registry.Add<AdsOverlay>("Quibbo.AdsOverlay");
}

}  // namespace Quibbo::Modules::Ads
