/*
 * Logs why a start-up module failed, then calls the failure callback if there is one.
 */
#include "Quibbo/Modules/Ads/startup/ModuleInitializer.h"

#include "platform/Log.h"

namespace Quibbo {

void ModuleInitializer::OnFailure(std::string failureReason, Action onFailureCallback) {
    platform::Log("{}", failureReason);
    if (onFailureCallback) onFailureCallback();
}

}  // namespace Quibbo
