#pragma once
// The banner viewers' base, and the two that do nothing (so the facade's fields can always hold a viewer).

#include "engine/data/Type.h"
#include "engine/scene/Component.h"

namespace Quibbo {

/// The banner sizes a viewer can ask for.
enum class BannerAdSizeEnum { Banner = 0, MediumRectangle = 2, LeaderBoard = 4, AdaptiveBanner = 5 };

/// Owns one banner view: loads it, shows or hides it on request, retries after a failed load.
class BannerAdViewer : public engine::Component {
public:
    static constexpr float RETRY_DELAY_AFTER_ERROR = 10;

    static void Describe(engine::Type<BannerAdViewer>& type) {
        type.Operation("ReloadAd", &BannerAdViewer::ReloadAd)
            .Operation("DestroyAd", &BannerAdViewer::DestroyAd)
            .Operation("SetAdVisibility", &BannerAdViewer::SetAdVisibility);
    }

    virtual void ReloadAd() = 0;
    virtual void DestroyAd() = 0;
    virtual void SetAdVisibility(bool visible) = 0;
    virtual float GetWidthInPixels() = 0;
    virtual float GetHeightInPixels() = 0;

    /// The visibility last requested and applied.
    bool IsShowing() const { return isShowing_; }

protected:
    bool isShowing_ = false;
};

/// The medium-rectangle viewer's type; this plain one ignores every request.
class MRECBannerAdViewer : public BannerAdViewer {
public:
    static void Describe(engine::Type<MRECBannerAdViewer>& type) { type.Base<BannerAdViewer>(); }
    void ReloadAd() override {}
    void DestroyAd() override {}
    void SetAdVisibility(bool) override {}
    float GetWidthInPixels() override { return 0; }
    float GetHeightInPixels() override { return 0; }
};

/// The regional network's banner viewer: the regional mode shows no banners, so it ignores every request.
class IronSourceBannerAdViewer : public BannerAdViewer {
public:
    static void Describe(engine::Type<IronSourceBannerAdViewer>& type) { type.Base<BannerAdViewer>(); }
    void ReloadAd() override {}
    void DestroyAd() override {}
    void SetAdVisibility(bool) override {}
    float GetWidthInPixels() override { return 0; }
    float GetHeightInPixels() override { return 0; }
};

}  // namespace Quibbo
