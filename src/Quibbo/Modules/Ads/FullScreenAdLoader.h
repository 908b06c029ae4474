#pragma once
// The load-and-retry machine of a viewer that keeps one full-screen ad of the first network ready.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Quibbo/Modules/Ads/AdLoadState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "platform/ads/AdNetwork.h"

namespace Quibbo {

/// Asks for the ad after a delay, counts the failures in a row and works out the back-off before the next try, and
/// hands a failure, a close and a failed opening to its viewer, which keeps its own guards and delays.
class FullScreenAdLoader {
public:
    struct Settings {
        platform::ads::AdFormat format;
        /// Starts every log line of the ad ("Interstitial").
        std::string_view name;
        /// Starts the back-off's log lines; may be empty.
        std::string_view backOffName;
        /// The ad unit, read as each request goes out.
        std::function<std::string()> unitId;
        /// The viewer's next try after a failure to load or to open.
        std::function<void()> retry;
        /// The viewer's reload once the ad has been closed.
        std::function<void()> reloadAfterClose;
    };

    /// `owner` is the viewer this works for: its routines wait out the delays, and nothing is told once it is gone.
    FullScreenAdLoader(engine::Component& owner, Settings settings);

    /// Logs, marks the ad as loading and asks for it after `delay` seconds (a zero wait lasts a frame).
    void Request(float delay);
    /// The wait before the next try after the failures counted so far, from the `base` wait of the first few;
    /// negative once no more tries follow.
    float RetryDelay(float base) const;

    AdLoadState State() const { return state_; }
    int Failures() const { return failures_; }
    platform::ads::FullScreenAd* Ad() const { return ad_.get(); }

private:
    engine::Routine DelayedRequest(float delay);
    void OnLoaded(std::shared_ptr<platform::ads::FullScreenAd> ad, std::optional<platform::ads::AdError> error);
    void Subscribe(platform::ads::FullScreenAd& ad);

    engine::Component& owner_;
    Settings settings_;
    std::string lowerName_;
    std::shared_ptr<platform::ads::FullScreenAd> ad_;
    AdLoadState state_ = AdLoadState::None;
    int failures_ = 0;
};

}  // namespace Quibbo
