/*
 * Answers the consent question at once, without showing a form.
 */
#include "Quibbo/Modules/Ads/startup/ConsentFormInitializer.h"

#include "Quibbo/PluginManager.h"
#include "platform/Log.h"

namespace Quibbo {

void ConsentFormInitializer::Initialize(Action onSuccess, Action) {
    // Reports success here too, but CanRequestAds stays false.
    if (PluginManager::CountryIsRussia()) {
        if (onSuccess) onSuccess();
        platform::Log("Consent form turned off in russia - no admob to be shown.");
        return;
    }
    // Both flags are set before the callback runs, so code it starts already sees them.
    CanRequestAds = true;
    isInitialized_ = true;
    OnSuccess([onSuccess] {
        if (onSuccess) onSuccess();
        platform::Log("Consent Info initialized successfully.");
    });
}

}  // namespace Quibbo
