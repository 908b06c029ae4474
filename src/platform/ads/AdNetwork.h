#pragma once
// Our interface to an ad network: start it, load full-screen ads and banner views, and hear what they do.
//
// Every callback and event of a network reaches the app on the main thread, on a later frame (see CallbackQueue).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ads {

/// The two networks the app can bring up: the first one, and the one that serves in the regional mode.
enum class NetworkId { First, Regional };

enum class AdFormat { Interstitial, Rewarded, Banner, MediumRectangle };

/// Where a banner view sits on the screen.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// A banner's size in density-independent points; `name` is what logs show.
struct AdSize {
    int width = 0, height = 0;
    std::string name;
    /// The width that asks for an adaptive banner as wide as the screen.
    static constexpr int kFullWidth = -1;
    static AdSize Banner() { return {320, 50, "Banner"}; }
    static AdSize MediumRectangle() { return {300, 250, "MediumRectangle"}; }
    static AdSize Leaderboard() { return {728, 90, "Leaderboard"}; }
    /// An anchored adaptive banner for the current orientation.
    static AdSize Adaptive(int width) { return {width, 50, "AnchoredAdaptiveBanner"}; }
};

struct AdError {
    int code = 0;
    std::string message;
};

/// What an impression earned.
struct AdValue {
    std::int64_t value = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0;
};

enum class AdapterState { NotReady, Ready };

/// The answer to a network's start-up: the state of each adapter by name.
struct InitStatus {
    std::map<std::string, AdapterState> adapters;
};

/// How a network is started.
struct InitOptions {
    std::string appKey;
    bool childDirected = false;
    std::vector<std::string> testDeviceIds;
};

/// Events of a loaded full-screen ad or a banner view; any may be left empty.
struct AdEvents {
    std::function<void(const AdValue&)> onPaid;
    std::function<void()> onImpression, onClicked, onOpened, onClosed;
    std::function<void(const AdError&)> onFailedToOpen;
};

/// One loaded interstitial or rewarded ad: shown at most once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;
    virtual bool CanShow() const = 0;
    /// `onReward` is called when a rewarded ad was watched to its end.
    virtual void Show(std::function<void(const Reward&)> onReward = {}) = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;
    AdEvents events;
};

/// One banner view: created hidden or shown, filled by Load, moved on and off the screen by Show and Hide.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual float WidthInPixels() const = 0;
    virtual float HeightInPixels() const = 0;
    virtual std::string ResponseInfo() const = 0;
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onLoadFailed;
    AdEvents events;
};

class AdNetwork {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~AdNetwork() = default;
    virtual void Initialize(const InitOptions& options, std::function<void(const InitStatus&)> onComplete) = 0;
    /// Loads an interstitial or a rewarded ad for `unitId`; the callback gets the ad or the reason there is none.
    virtual void Load(AdFormat format, const std::string& unitId, LoadCallback onLoaded) = 0;
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unitId, const AdSize& size,
                                                     BannerPosition position, bool visible) = 0;
    /// The app went to the background or came back.
    virtual void SetPaused(bool paused) = 0;
    /// Opens the network's own inspector of its set-up; the callback gets an error when there is none.
    virtual void OpenInspector(std::function<void(std::optional<AdError>)> onClosed) = 0;
};

}  // namespace platform::ads
