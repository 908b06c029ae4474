#pragma once
// The first network's banner and medium-rectangle viewers: one implementation under two names.

#include <memory>
#include <string>

#include "Quibbo/Modules/Ads/BannerAdViewer.h"
#include "engine/scene/Routine.h"
#include "platform/ads/AdNetwork.h"

GILVO_ENUM_NAMES(platform::ads::BannerPosition, "Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight",
                 "Center")

namespace Quibbo {

/// Creates its view (hidden, for the banner), loads it once the facade is open and the network reachable, applies
/// the last requested visibility when an ad arrives, and reloads 10 s after a failed load.
class AdMobBannerView {
public:
    static constexpr const char* BANNER_AD_TEST_UNIT_ID = "sample/banner";

    bool _useBannerTestId = true;
    std::string _bannerADUnitId;
    platform::ads::BannerPosition BannerAdPosition = platform::ads::BannerPosition::Bottom;
    BannerAdSizeEnum _bannerAdSize = BannerAdSizeEnum::Banner;
    bool _bannerAdCustomWidth = false;
    int _bannerAdWidth = 320;

    std::string BannerADUnitId() const { return _useBannerTestId ? BANNER_AD_TEST_UNIT_ID : _bannerADUnitId; }
    platform::ads::AdSize BannerAdSize() const;
    const std::shared_ptr<platform::ads::BannerView>& View() const { return view_; }

    template <class T>
    static void DescribeFields(engine::Type<T>& type) {
        // The fields live in this shared part: name them as the viewer's own.
        type.Field("_useBannerTestId", static_cast<bool T::*>(&AdMobBannerView::_useBannerTestId))
            .Field("_bannerADUnitId", static_cast<std::string T::*>(&AdMobBannerView::_bannerADUnitId))
            .Field("BannerAdPosition",
                   static_cast<platform::ads::BannerPosition T::*>(&AdMobBannerView::BannerAdPosition))
            .Field("_bannerAdSize", static_cast<BannerAdSizeEnum T::*>(&AdMobBannerView::_bannerAdSize))
            .Field("_bannerAdCustomWidth", static_cast<bool T::*>(&AdMobBannerView::_bannerAdCustomWidth))
            .Field("_bannerAdWidth", static_cast<int T::*>(&AdMobBannerView::_bannerAdWidth));
    }

protected:
    /// `owner` is the viewer component, `isShowing` its visibility; the banner hides its view at creation.
    AdMobBannerView(BannerAdViewer& owner, bool& isShowing, bool hideAtCreation)
        : owner_(owner), showing_(isShowing), hideAtCreation_(hideAtCreation) {}

    void StartLoading();
    void Reload();
    void Destroy();
    void SetVisibility(bool visible);
    float Width() const { return view_ ? view_->WidthInPixels() : 0; }
    float Height() const { return view_ ? view_->HeightInPixels() : 0; }

private:
    void CreateView();
    engine::Routine LoadRoutine();

    BannerAdViewer& owner_;
    bool& showing_;
    bool hideAtCreation_;
    std::shared_ptr<platform::ads::BannerView> view_;
    engine::RoutineHandle _adLoadRoutine;
};

/// The bottom banner of the first network.
class AdMobBannerAdViewer : public BannerAdViewer, public AdMobBannerView {
public:
    static void Describe(engine::Type<AdMobBannerAdViewer>& type) {
        type.Base<BannerAdViewer>();
        DescribeFields(type);
        type.Operation("StartLoadingAndShowAd", &AdMobBannerAdViewer::StartLoadingAndShowAd);
    }
    AdMobBannerAdViewer() : AdMobBannerView(*this, BannerAdViewer::isShowing_, true) {}

    void StartLoadingAndShowAd() { StartLoading(); }
    void ReloadAd() override { Reload(); }
    void DestroyAd() override { AdMobBannerView::Destroy(); }
    void SetAdVisibility(bool visible) override { SetVisibility(visible); }
    float GetWidthInPixels() override { return Width(); }
    float GetHeightInPixels() override { return Height(); }
};

/// The medium rectangle of the first network, shown with the leave-the-game popup.
class AdMobMRECBannerAdViewer : public MRECBannerAdViewer, public AdMobBannerView {
public:
    static void Describe(engine::Type<AdMobMRECBannerAdViewer>& type) {
        type.Base<MRECBannerAdViewer>();
        DescribeFields(type);
        type.Operation("StartLoadingAndShowAd", &AdMobMRECBannerAdViewer::StartLoadingAndShowAd);
    }
    AdMobMRECBannerAdViewer() : AdMobBannerView(*this, BannerAdViewer::isShowing_, false) {
        _bannerAdSize = BannerAdSizeEnum::MediumRectangle;
    }

    void StartLoadingAndShowAd() { StartLoading(); }
    void ReloadAd() override { Reload(); }
    void DestroyAd() override { AdMobBannerView::Destroy(); }
    void SetAdVisibility(bool visible) override { SetVisibility(visible); }
    float GetWidthInPixels() override { return Width(); }
    float GetHeightInPixels() override { return Height(); }
};

}  // namespace Quibbo

namespace engine {
/// The sizes have gaps in their numbers, so they are named one by one.
template <>
struct Codec<Quibbo::BannerAdSizeEnum, void> {
    static void Read(const YAML::Node& n, Quibbo::BannerAdSizeEnum& out, LoadContext& ctx);
    static void Copy(const Quibbo::BannerAdSizeEnum& from, Quibbo::BannerAdSizeEnum& to, CopyContext&) { to = from; }
};
}  // namespace engine
