/*
 * Puts sample ads on the screen and reports clicks and closings back to whoever placed them. Awake
 * registers the overlay as the presenter; Open then stores an id, the placement and its answers in
 * a slot, and dresses, places and pops in the matching view. Interstitial and rewarded ads share
 * one slot, while the banner and the medium rectangle have one each. An id below zero marks an
 * empty slot, and clicks, closing and the reward bar all go by it.
 */
#include "Quibbo/Modules/Ads/AdsOverlay.h"

#include <algorithm>

#include "Quibbo/Modules/Localization/LocalizedText.h"
#include "Quibbo/PluginManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UIRect.h"

namespace Quibbo {

using platform::ads::AdFormat;
using platform::ads::BannerPosition;

namespace {

/// The leave-the-game popup's width: a medium rectangle sits beside it, never over its buttons.
constexpr float kPopupWidth = 860;
constexpr float kPopScale = 0.6f;
/// A medium rectangle never grows past this share of its full size, so it stays a companion of the popup.
constexpr float kMediumRectangleMaxScale = 0.72f;

// Gives the anchor as fractions of the parent, x from the left and y from the bottom, so Top is
// {0.5, 1}. Bottom, and any value without a case, ends at the bottom centre.
glm::vec2 EdgeAnchor(BannerPosition position) {
    switch (position) {
        case BannerPosition::Top:
            return {0.5f, 1};
        case BannerPosition::TopLeft:
            return {0, 1};
        case BannerPosition::TopRight:
            return {1, 1};
        case BannerPosition::BottomLeft:
            return {0, 0};
        case BannerPosition::BottomRight:
            return {1, 0};
        case BannerPosition::Center:
            return {0.5f, 0.5f};
        case BannerPosition::Bottom:
            break;
    }
    return {0.5f, 0};
}

bool IsFullScreen(AdFormat format) { return format == AdFormat::Interstitial || format == AdFormat::Rewarded; }

double Now(const engine::Component& by) { return by.Time().unscaledTime; }

}  // namespace

void AdsOverlay::Awake() {
    SamplePresenter::Set(this);
    engine::Handle<AdsOverlay> self(this);
    for (auto* view : {&fullScreen, &banner, &mediumRectangle}) {
        // A view left unset is skipped here, and Open answers -1 for its placements.
        if (!*view) continue;
        (*view)->GetObject().SetActive(false);
        if ((*view)->clickArea) {
            // Interstitial stands for the whole full-screen slot, since SlotFor maps rewarded ads
            // to the same one.
            const AdFormat format = view == &fullScreen ? AdFormat::Interstitial
                                    : view == &banner   ? AdFormat::Banner
                                                        : AdFormat::MediumRectangle;
            (*view)->clickArea->onClick.AddListener([self, format] {
                if (!self) return;
                // The slot is read at the click, so the answer belongs to the ad showing now.
                // Close leaves a slot's answers in place, which is why the id is tested as well.
                const Slot& slot = self->SlotFor(format);
                if (slot.id >= 0 && slot.answers.onClicked) slot.answers.onClicked();
            });
        }
    }
    if (fullScreen && fullScreen->closeButton)
        fullScreen->closeButton->onClick.AddListener([self] {
            if (self) self->CloseFullScreen();
        });
}

void AdsOverlay::OnDestroy() { Unregister(); }

// A world torn down at quit deletes its objects without their destroy hooks; a banner let go after that must not find
// this overlay still registered.
AdsOverlay::~AdsOverlay() { Unregister(); }

void AdsOverlay::Unregister() {
    // Runs from both OnDestroy and the destructor. The test makes the second run harmless and
    // leaves another overlay's registration alone.
    if (SamplePresenter::Current() == this) SamplePresenter::Set(nullptr);
}

AdsOverlay::Slot& AdsOverlay::SlotFor(AdFormat format) {
    if (IsFullScreen(format)) return fullScreenSlot_;
    return format == AdFormat::MediumRectangle ? mediumRectangleSlot_ : bannerSlot_;
}
const AdsOverlay::Slot& AdsOverlay::SlotFor(AdFormat format) const {
    return const_cast<AdsOverlay*>(this)->SlotFor(format);
}
engine::Handle<AdCreativeView>& AdsOverlay::ViewFor(AdFormat format) {
    if (IsFullScreen(format)) return fullScreen;
    return format == AdFormat::MediumRectangle ? mediumRectangle : banner;
}

int AdsOverlay::Showing(AdFormat format) const { return SlotFor(format).id; }

int AdsOverlay::Open(const Placement& placement, Answers answers) {
    auto& view = ViewFor(placement.format);
    Slot& slot = SlotFor(placement.format);
    // One full-screen ad at a time; a banner slot simply takes the newer creative.
    if (!view || (IsFullScreen(placement.format) && slot.id >= 0)) return -1;
    // Each opening gets a fresh id. If banner 5 replaces banner 4, a late Close(4) matches no slot
    // and leaves banner 5 on the screen. The replaced banner's answers are dropped without a call.
    slot = Slot{nextId_++, placement, std::move(answers), Now(*this)};
    engine::Object& object = view->GetObject();
    object.SetActive(true);
    Fill(*view, placement);
    Place(*view, placement);
    engine::Handle<engine::Transform> transform(object.GetTransform());
    // A pop still running from an earlier opening would go on changing the scale, so it is stopped
    // before the scale is reset.
    tween::Kill(transform);
    object.GetTransform().SetLocalScale(glm::vec3(kPopScale, kPopScale, 1));
    tween::Scale(transform, 1.0f, kPopSeconds).Ease(tween::OutBack).Unscaled();
    if (appearSound && PluginManager::Instance) PluginManager::Instance->PlaySound(appearSound);
    return slot.id;
}

void AdsOverlay::Close(int id) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Banner, AdFormat::MediumRectangle}) {
        Slot& slot = SlotFor(format);
        // Empty slots hold -1, so without the second test Close(-1) would match each of them. The
        // answers are not called from here.
        if (slot.id != id || id < 0) continue;
        slot.id = -1;
        if (auto& view = ViewFor(format)) view->GetObject().SetActive(false);
    }
}

void AdsOverlay::CloseFullScreen() {
    if (fullScreenSlot_.id < 0) return;
    // Read before Close, because RewardWatched returns false once the slot is empty. The answers
    // are moved out and called last, when the slot is already free, so onClosed can open another
    // full-screen ad.
    const bool watched = RewardWatched();
    Answers answers = std::move(fullScreenSlot_.answers);
    Close(fullScreenSlot_.id);
    if (answers.onClosed) answers.onClosed(watched);
}

bool AdsOverlay::RewardWatched() const {
    // An interstitial never counts as watched. With rewardSeconds at 3 and an ad opened at 10,
    // closing at 12.9 earns nothing and closing at 13 does.
    return fullScreenSlot_.id >= 0 && fullScreenSlot_.placement.format == AdFormat::Rewarded &&
           Now(*this) - fullScreenSlot_.openedAt >= rewardSeconds;
}

void AdsOverlay::Update() {
    if (fullScreenSlot_.id < 0 || !fullScreen || !fullScreen->rewardFill) return;
    const double watched = Now(*this) - fullScreenSlot_.openedAt;
    // The floor of 0.01 avoids a division by zero when rewardSeconds is 0. After 1.5 of 3 seconds
    // the bar is half full, and past 3 it stays at 1.
    fullScreen->rewardFill->fillAmount = float(std::clamp(watched / std::max(rewardSeconds, 0.01f), 0.0, 1.0));
}

void AdsOverlay::Fill(AdCreativeView& view, const Placement& placement) {
    if (!creatives.empty()) {
        // The number wraps round and a negative one counts as 0: with 3 creatives, 7 picks index
        // 1. Pictures repeat in the same way, so 2 pictures over 3 images give 0, 1, 0.
        const AdCreative& creative = creatives[size_t(std::max(placement.creative, 0)) % creatives.size()];
        if (!creative.pictures.empty())
            for (size_t i = 0; i < view.pictures.size(); ++i)
                if (view.pictures[i]) view.pictures[i]->sprite = creative.pictures[i % creative.pictures.size()];
        if (view.backing) view.backing->color = creative.tint;
    }
    if (view.smallPrint)
        view.smallPrint->SetKey(placement.network == platform::ads::NetworkId::Regional ? "ads-served-regional"
                                                                                        : "ads-served-first");
    // Interstitial and rewarded ads share a view, so the bar must be set and emptied at each
    // opening or it would carry over from the last ad.
    if (view.rewardBar) view.rewardBar->SetActive(placement.format == AdFormat::Rewarded);
    if (view.rewardFill) view.rewardFill->fillAmount = 0;
}

std::pair<float, float> AdsOverlay::SizeInPixels(const Placement& placement) const {
    const float screenWidth = engine::Screen::Width(), screenHeight = engine::Screen::Height();
    float width = placement.size.width == platform::ads::AdSize::kFullWidth ? screenWidth - 2 * kEdgeMargin
                                                                            : placement.size.width * kPointsToPixels;
    float height = placement.size.height * kPointsToPixels;
    if (placement.format == AdFormat::MediumRectangle) {
        // Beside the popup: as wide as the room left of it allows.
        const float room = std::max((screenWidth - kPopupWidth) / 2 - 2 * kEdgeMargin, 0.0f);
        // The tightest of three limits wins, and one scale for both sides keeps the shape. On a
        // 1920 by 1080 screen, 300 by 250 points is 780 by 650 pixels and the room is 506, so the
        // scale is about 0.65 and the result about 506 by 422.
        const float scale =
            std::min({kMediumRectangleMaxScale, room / width, (screenHeight - 2 * kEdgeMargin) / height});
        width *= scale;
        height *= scale;
    } else if (width > screenWidth - 2 * kEdgeMargin) {
        // Shrinks a banner that is too wide and keeps its proportions: 728 by 90 points is about
        // 1893 by 234 pixels, and on a 1280 wide screen it becomes 1256 by about 155. A full-width
        // banner is already at the limit and skips this.
        const float scale = (screenWidth - 2 * kEdgeMargin) / width;
        width *= scale;
        height *= scale;
    }
    return {width, height};
}

void AdsOverlay::Place(AdCreativeView& view, const Placement& placement) const {
    if (IsFullScreen(placement.format)) return;  // laid out in content
    auto* rect = view.GetObject().GetComponent<engine::UIRect>();
    if (!rect) return;
    const glm::vec2 anchor = EdgeAnchor(placement.position);
    const auto [width, height] = SizeInPixels(placement);
    // With anchors and pivot on one point, sizeDelta is the plain size and the banner extends
    // inwards from its edge. For Top the offset below comes to 0 across and -12 up, and for Center
    // it is zero both ways.
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->sizeDelta = {width, height};
    // Off the very edge by a margin, towards the middle.
    rect->anchoredPosition = {(0.5f - anchor.x) * 2 * kEdgeMargin, (0.5f - anchor.y) * 2 * kEdgeMargin};
}

}  // namespace Quibbo
