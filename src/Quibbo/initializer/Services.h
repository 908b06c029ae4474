#pragma once
// The outside services the start-up modules talk to, made from the configuration on first use.

#include <memory>

#include "platform/services/AnalyticsService.h"
#include "platform/services/Connectivity.h"
#include "platform/services/Consent.h"
#include "platform/services/Http.h"
#include "platform/services/OnlineServices.h"
#include "platform/services/RemoteConfig.h"

namespace Quibbo::Initializer {

/// The process-wide providers. Each answers on the main thread, on a later frame. Tests put scripted ones in place.
class Services {
public:
    /// Calls for the main thread, drained at the start of each frame.
    static platform::services::Post MainThreadPost();

    static platform::services::HttpClient& Http();
    /// None when no probe address is configured: the app then counts as online without asking.
    static platform::services::Connectivity* Connectivity();
    static platform::services::AnalyticsService& Analytics();
    static platform::services::RemoteConfig& RemoteConfig();
    static platform::services::Consent& Consent();
    static platform::services::OnlineServices& Online();

    static void Use(std::unique_ptr<platform::services::Connectivity> provider);
    static void Use(std::unique_ptr<platform::services::AnalyticsService> provider);
    static void Use(std::unique_ptr<platform::services::RemoteConfig> provider);
    static void Use(std::unique_ptr<platform::services::Consent> provider);
    static void Use(std::unique_ptr<platform::services::OnlineServices> provider);

    /// Ends every request in flight (joining its worker), drops the providers and the answers not yet delivered, and
    /// forgets what the services told this run; the next use builds them again from the current configuration.
    static void Reset();
};

}  // namespace Quibbo::Initializer
