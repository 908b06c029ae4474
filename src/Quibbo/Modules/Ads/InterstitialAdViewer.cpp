#include "Quibbo/Modules/Ads/InterstitialAdViewer.h"

#include "Quibbo/Modules/Ads/AdsHandler.h"
#include "engine/scene/World.h"
#include "platform/Log.h"

namespace Quibbo {

void InterstitialAdViewer::Awake() { LastInterstitialShownTime = GameClock(); }

float InterstitialAdViewer::GameClock() { return float(engine::World::Current().Time().time); }

bool InterstitialAdViewer::IntervalAllows(float lastShownTime) {
    const float limit = AdsHandler::Instance ? AdsHandler::Instance->TimeBetweenInterstitialAdInSecs : 90.0f;
    const float elapsed = GameClock() - lastShownTime;
    if (elapsed >= limit) return true;
    platform::Warning("Interstitial Ad is NOT shown as time passed since last ad is only {} secs < {} secs", elapsed,
                      limit);
    return false;
}

}  // namespace Quibbo
