/*
 * Serves sample ads without the internet. Full-screen ads and banners hand a placement to the
 * current SamplePresenter, and its answers go to the on-screen record at once and to the owner's
 * events through Post, on a later frame. The posted event callbacks hold weak pointers to the ad,
 * so an ad nobody owns any more is skipped, not kept alive. Creative numbers come from the
 * network's counter.
 */
#include "platform/ads/SampleNetwork.h"

#include <fmt/format.h>

#include "platform/ads/Ads.h"
#include "platform/ads/CallbackQueue.h"

namespace platform::ads {
namespace {

// Read afresh at each use and not deleted here, so it must be changed through Set before the
// object it points to goes away.
SamplePresenter* presenter = nullptr;

/// What the on-screen record calls a format: "interstitial", "medium rectangle" ...
std::string FormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::MediumRectangle:
            return "medium rectangle";
    }
    return "ad";
}

constexpr float kPointsToPixels = 3;  // a sample banner's size when nothing draws it

/// One loaded sample interstitial or rewarded ad.
class SampleFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<SampleFullScreenAd> {
public:
    SampleFullScreenAd(SamplePresenter::Placement placement, std::string unitId)
        : placement_(placement), unitId_(std::move(unitId)) {}

    // Show does not reset shown_, so one ad can be shown once; another showing needs another Load.
    bool CanShow() const override { return !shown_ && !destroyed_; }

    // Failures are posted like successes, so the caller gets no event while still inside Show.
    void Show(std::function<void(const Reward&)> onReward) override {
        std::weak_ptr<SampleFullScreenAd> weak = shared_from_this();
        if (!CanShow() || !SamplePresenter::Current()) {
            // An ad that is used up reports error 1 even when the presenter is missing too; error
            // 2 means the ad itself could still be shown later.
            const AdError error = !CanShow() ? AdError{1, "The ad was already shown or destroyed."}
                                             : AdError{2, "There is no screen to show the ad on."};
            Post([weak, error] {
                if (auto self = weak.lock(); self && self->events.onFailedToOpen) self->events.onFailedToOpen(error);
            });
            return;
        }
        // Set before Open, so a second Show made from inside the presenter is already refused.
        shown_ = true;
        SamplePresenter::Answers answers;
        answers.onClicked = [weak] {
            RecordAd(FormatName(AdFormat::Interstitial) + " clicked");
            Post([weak] {
                if (auto self = weak.lock(); self && self->events.onClicked) self->events.onClicked();
            });
        };
        // The format is copied because the ad may be gone when the close button is pressed.
        // onReward is held directly, not through the weak pointer, so an earned reward is still
        // paid out then. It is posted before onClosed, and the queue keeps its order, so the
        // reward handler runs first. An interstitial closed with watchedToEnd true earns nothing.
        answers.onClosed = [weak, onReward, format = placement_.format](bool watchedToEnd) {
            if (format == AdFormat::Rewarded && watchedToEnd) {
                RecordAd("reward earned");
                Post([onReward] {
                    if (onReward) onReward(Reward{"coins", 1});
                });
            }
            RecordAd(FormatName(format) + " closed");
            Post([weak] {
                if (auto self = weak.lock(); self && self->events.onClosed) self->events.onClosed();
            });
        };
        SamplePresenter::Current()->Open(placement_, std::move(answers));
        RecordAd(FormatName(placement_.format) + " shown");
        // One callback raises the three events, so they arrive on the same frame and in this
        // order. The locked pointer keeps the ad alive even if a handler drops the owner's last
        // reference.
        Post([weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->events.onOpened) self->events.onOpened();
            if (self->events.onImpression) self->events.onImpression();
            if (self->events.onPaid) self->events.onPaid(AdValue{0, "USD"});
        });
    }

    // Makes CanShow false for good, so a later Show fails with error 1.
    void Destroy() override { destroyed_ = true; }

    std::string ResponseInfo() const override {
        return fmt::format("sample {} #{} for {} from the {}", FormatName(placement_.format), placement_.creative,
                           unitId_, NetworkName(placement_.network));
    }

private:
    SamplePresenter::Placement placement_;
    std::string unitId_;
    bool shown_ = false, destroyed_ = false;
};

/// A sample banner view: shows its creative while it is both loaded and visible.
class SampleBanner : public BannerView, public std::enable_shared_from_this<SampleBanner> {
public:
    SampleBanner(std::weak_ptr<SampleNetwork> network, SamplePresenter::Placement placement, std::string unitId,
                 bool visible)
        : network_(std::move(network)), placement_(placement), unitId_(std::move(unitId)), visible_(visible) {}
    // TakeOff has to stay free of shared_from_this, which throws once the last owner is gone.
    // Passing false leaves the record without a "hidden" entry.
    ~SampleBanner() override { TakeOff(false); }

    // The creative number is taken when the callback is delivered, not when Load is called. If the
    // network is gone by then, the banner keeps the number it had.
    void Load() override {
        std::weak_ptr<SampleBanner> weak = shared_from_this();
        Post([weak] {
            auto self = weak.lock();
            if (!self || self->destroyed_) return;
            if (auto network = self->network_.lock()) self->placement_.creative = network->NextCreative();
            self->loaded_ = true;
            // Read before onLoaded can change id_. Reloading a banner that is on screen swaps the
            // picture without recording "shown" a second time.
            const bool wasOn = self->id_ >= 0;
            // The owner hears of the ad first: it may hide the view before anything is drawn.
            if (self->onLoaded) self->onLoaded();
            // Hide and Destroy both clear visible_, so calling either from onLoaded keeps the new
            // creative off the screen.
            if (self->visible_) self->PutOn(!wasOn);
        });
    }
    void Show() override {
        if (destroyed_) return;
        visible_ = true;
        // Before the first load this leaves just the wish in visible_, and the load callback acts
        // on it. The id_ test stops a repeated Show from reopening the creative.
        if (loaded_ && id_ < 0) PutOn(true);
    }
    void Hide() override {
        visible_ = false;
        TakeOff(true);
    }
    void Destroy() override {
        visible_ = false;
        TakeOff(true);
        // Blocks later Show calls and any load callback still waiting in the queue.
        destroyed_ = true;
    }
    float WidthInPixels() const override { return Pixels().first; }
    float HeightInPixels() const override { return Pixels().second; }
    std::string ResponseInfo() const override {
        return fmt::format("sample {} #{} for {} from the {}", FormatName(placement_.format), placement_.creative,
                           unitId_, NetworkName(placement_.network));
    }

private:
    std::pair<float, float> Pixels() const {
        if (auto* p = SamplePresenter::Current()) return p->SizeInPixels(placement_);
        // With no presenter, a size of 320 by 50 gives 960 by 150 pixels.
        return {placement_.size.width * kPointsToPixels, placement_.size.height * kPointsToPixels};
    }
    /// Shows the current creative, replacing one already on screen; `record` when it newly appears.
    void PutOn(bool record) {
        auto* p = SamplePresenter::Current();
        if (!p) return;
        // Closed before Open because id_ is about to be overwritten and the old creative could not
        // be reached afterwards.
        if (id_ >= 0) p->Close(id_);
        std::weak_ptr<SampleBanner> weak = shared_from_this();
        SamplePresenter::Answers answers;
        answers.onClicked = [weak, format = placement_.format] {
            RecordAd(FormatName(format) + " clicked");
            Post([weak] {
                if (auto self = weak.lock(); self && self->events.onClicked) self->events.onClicked();
            });
        };
        id_ = p->Open(placement_, std::move(answers));
        // A refused creative leaves id_ at -1, so the banner counts as off screen and the next
        // Show tries again. No impression is raised for it.
        if (id_ < 0) return;
        if (record) RecordAd(FormatName(placement_.format) + " shown");
        Post([weak] {
            if (auto self = weak.lock(); self && self->events.onImpression) self->events.onImpression();
        });
    }
    // Hiding a banner that is not on screen does nothing and leaves no record. If the presenter
    // has gone, the id is still dropped, so a later Show can open on a new one.
    void TakeOff(bool record) {
        if (id_ < 0) return;
        if (auto* p = SamplePresenter::Current()) p->Close(id_);
        id_ = -1;
        if (record) RecordAd(FormatName(placement_.format) + " hidden");
    }

    std::weak_ptr<SampleNetwork> network_;
    SamplePresenter::Placement placement_;
    std::string unitId_;
    bool visible_ = false, loaded_ = false, destroyed_ = false;
    // The presenter's id for the open creative; negative while the banner is off screen.
    int id_ = -1;
};

}  // namespace

void SamplePresenter::Set(SamplePresenter* p) { presenter = p; }
SamplePresenter* SamplePresenter::Current() { return presenter; }

void SampleNetwork::Initialize(const InitOptions&, std::function<void(const InitStatus&)> onComplete) {
    Post([onComplete] {
        if (onComplete) onComplete(InitStatus{{{kAdapterName, AdapterState::Ready}}});
    });
}

// Any format but Rewarded is served as an interstitial, Banner included. The posted callback owns
// the ad until it is delivered; after that the receiver has to keep it.
void SampleNetwork::Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) {
    SamplePresenter::Placement placement;
    placement.format = format == AdFormat::Rewarded ? AdFormat::Rewarded : AdFormat::Interstitial;
    placement.network = id_;
    placement.creative = NextCreative();
    auto ad = std::make_shared<SampleFullScreenAd>(placement, unitId);
    Post([onLoaded, ad] {
        if (onLoaded) onLoaded(ad, std::nullopt);
    });
}

std::shared_ptr<BannerView> SampleNetwork::CreateBanner(const std::string& unitId, const AdSize& size,
                                                        BannerPosition position, bool visible) {
    SamplePresenter::Placement placement;
    // The size is matched by its name, not by its width and height.
    placement.format = size.name == AdSize::MediumRectangle().name ? AdFormat::MediumRectangle : AdFormat::Banner;
    placement.network = id_;
    placement.size = size;
    placement.position = position;
    // weak_from_this gives an empty pointer, where shared_from_this would throw, if no shared_ptr
    // owns the network. The banner then stays on creative 0.
    return std::make_shared<SampleBanner>(weak_from_this(), placement, unitId, visible);
}

void SampleNetwork::OpenInspector(std::function<void(std::optional<AdError>)> onClosed) {
    Post([onClosed] {
        if (onClosed) onClosed(AdError{3, "The sample network has no inspector."});
    });
}

}  // namespace platform::ads
