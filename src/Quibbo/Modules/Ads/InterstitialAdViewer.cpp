/*
 * Applies the minimum gap between interstitials, measured on the game clock and shared between
 * viewers through AdsHandler; a viewer asks IntervalAllows before a show and calls MarkShown as it
 * shows.
 */
#include "Quibbo/Modules/Ads/InterstitialAdViewer.h"

#include <algorithm>

#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace Quibbo {

void InterstitialAdViewer::Awake() { LastInterstitialShownTime = GameClock(); }

float InterstitialAdViewer::GameClock() const { return float(Time().time); }

bool InterstitialAdViewer::IntervalAllows(float lastShownTime) const {
    const float limit = AdsHandler::Instance ? AdsHandler::Instance->TimeBetweenInterstitialAdInSecs : 90.0f;
    // The later time wins: with a limit of 90, own ad at 100 and another viewer's at 150, a
    // request at 200 is refused and one at 240 passes.
    const float last =
        AdsHandler::Instance ? std::max(lastShownTime, AdsHandler::Instance->lastInterstitialShownTime) : lastShownTime;
    const float elapsed = GameClock() - last;
    if (elapsed >= limit) return true;
    platform::Warning("Interstitial Ad is NOT shown as time passed since last ad is only {} secs < {} secs", elapsed,
                      limit);
    return false;
}

float InterstitialAdViewer::MarkShown() const {
    const float now = GameClock();
    if (AdsHandler::Instance) AdsHandler::Instance->lastInterstitialShownTime = now;
    return now;
}

}  // namespace Quibbo
