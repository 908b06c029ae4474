#pragma once
// The screen of the sample ads: full-screen, banner and medium-rectangle creatives on a canvas above everything.

#include <memory>
#include <string>
#include <vector>

#include "Quibbo/Modules/AudioHandler/AudioHandler.h"
#include "Quibbo/Modules/Localization/LocalizedText.h"
#include "engine/data/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/ads/SampleNetwork.h"

namespace Quibbo {

/// One sample creative: its pictures (hero first) and the colour behind them.
struct AdCreative {
    static void Describe(engine::Type<AdCreative>& type) {
        type.Field("pictures", &AdCreative::pictures).Field("tint", &AdCreative::tint);
    }
    std::vector<std::shared_ptr<const engine::Sprite>> pictures;
    glm::vec4 tint{1};
};

/// The parts of one ad slot that change with the creative: pictures, tinted backing, the small print.
class AdCreativeView : public engine::Component {
public:
    static void Describe(engine::Type<AdCreativeView>& type) {
        type.Field("pictures", &AdCreativeView::pictures)
            .Field("backing", &AdCreativeView::backing)
            .Field("smallPrint", &AdCreativeView::smallPrint)
            .Field("clickArea", &AdCreativeView::clickArea)
            .Field("closeButton", &AdCreativeView::closeButton)
            .Field("rewardBar", &AdCreativeView::rewardBar)
            .Field("rewardFill", &AdCreativeView::rewardFill);
    }
    std::vector<engine::Handle<engine::Image>> pictures;
    engine::Handle<engine::Image> backing;
    engine::Handle<Modules::Localization::LocalizedText> smallPrint;
    engine::Handle<engine::Button> clickArea;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<engine::Object> rewardBar;  // rewarded ads only
    engine::Handle<engine::Image> rewardFill;
};

/// Draws what the sample network serves. A full-screen ad covers and blocks the whole screen until its close button
/// is pressed; a rewarded one counts as watched once its bar has filled. Banners sit on the screen edge they ask for.
class AdsOverlay : public engine::Component, public platform::ads::SamplePresenter {
public:
    static void Describe(engine::Type<AdsOverlay>& type) {
        type.Field("fullScreen", &AdsOverlay::fullScreen)
            .Field("banner", &AdsOverlay::banner)
            .Field("mediumRectangle", &AdsOverlay::mediumRectangle)
            .Field("creatives", &AdsOverlay::creatives)
            .Field("rewardSeconds", &AdsOverlay::rewardSeconds)
            .Field("appearSound", &AdsOverlay::appearSound)
            .Operation("CloseFullScreen", &AdsOverlay::CloseFullScreen);
    }

    ~AdsOverlay() override;

    static constexpr float kPointsToPixels = 2.6f;  // a banner point in virtual pixels (1080 high)
    static constexpr float kEdgeMargin = 12;
    static constexpr float kPopSeconds = 0.3f;

    int Open(const Placement& placement, Answers answers) override;
    void Close(int id) override;
    std::pair<float, float> SizeInPixels(const Placement& placement) const override;

    /// The full-screen ad's close button.
    void CloseFullScreen();
    /// The id on screen in a slot, or -1.
    int Showing(platform::ads::AdFormat format) const;

    engine::Handle<AdCreativeView> fullScreen;
    engine::Handle<AdCreativeView> banner;
    engine::Handle<AdCreativeView> mediumRectangle;
    std::vector<AdCreative> creatives;
    float rewardSeconds = 3;
    Modules::AudioHandler::Clip appearSound;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Unregister();
    /// What one slot is showing.
    struct Slot {
        int id = -1;
        Placement placement;
        Answers answers;
        double openedAt = 0;
    };
    Slot& SlotFor(platform::ads::AdFormat format);
    const Slot& SlotFor(platform::ads::AdFormat format) const;
    engine::Handle<AdCreativeView>& ViewFor(platform::ads::AdFormat format);
    void Fill(AdCreativeView& view, const Placement& placement);
    void Place(AdCreativeView& view, const Placement& placement) const;
    bool RewardWatched() const;

    Slot fullScreenSlot_, bannerSlot_, mediumRectangleSlot_;
    int nextId_ = 1;
};

}  // namespace Quibbo
