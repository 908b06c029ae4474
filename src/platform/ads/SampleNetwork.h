#pragma once
// The local provider: serves our own labelled sample creatives, from either network, on the app's overlay.

#include <memory>
#include <utility>

#include "platform/ads/AdNetwork.h"

namespace platform::ads {

/// Puts sample creatives on screen; the app's ad overlay implements it. Main thread only.
class SamplePresenter {
public:
    struct Placement {
        AdFormat format = AdFormat::Interstitial;
        NetworkId network = NetworkId::First;
        int creative = 0;  // which of the sample pictures; the presenter wraps it round its own list
        AdSize size;
        BannerPosition position = BannerPosition::Bottom;
    };
    struct Answers {
        std::function<void()> onClicked;
        /// The close button was pressed; `watchedToEnd` tells a rewarded ad that its reward was earned.
        std::function<void(bool watchedToEnd)> onClosed;
    };

    virtual ~SamplePresenter() = default;
    /// Shows a creative and returns its id, or -1 when it cannot be shown.
    virtual int Open(const Placement& placement, Answers answers) = 0;
    virtual void Close(int id) = 0;
    /// The size a banner of `placement` takes on the screen, in pixels.
    virtual std::pair<float, float> SizeInPixels(const Placement& placement) const = 0;

    /// The presenter in use (not owned), or null: full-screen ads then fail to open and banners stay off screen.
    static void Set(SamplePresenter* presenter);
    static SamplePresenter* Current();
};

/// Fills every request at once (delivered on a later frame), and never needs the internet.
class SampleNetwork : public AdNetwork, public std::enable_shared_from_this<SampleNetwork> {
public:
    static constexpr const char* kAdapterName = "SampleAdapter";

    explicit SampleNetwork(NetworkId id) : id_(id) {}

    void Initialize(const InitOptions& options, std::function<void(const InitStatus&)> onComplete) override;
    void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) override;
    std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, const AdSize& size, BannerPosition position,
                                             bool visible) override;
    void SetPaused(bool) override {}
    void OpenInspector(std::function<void(std::optional<AdError>)> onClosed) override;

    NetworkId Id() const { return id_; }
    /// The next creative to serve: each load takes a fresh one.
    int NextCreative() { return nextCreative_++; }

private:
    NetworkId id_;
    int nextCreative_ = 0;
};

}  // namespace platform::ads
