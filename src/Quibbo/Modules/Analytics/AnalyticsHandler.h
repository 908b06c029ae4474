#pragma once
// The app's one analytics sink: events wait in memory until the analytics service is up, then go out in order.

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace Quibbo::Analytics {

using Parameter = platform::services::EventParameter;
using Params = std::vector<Parameter>;

/// Every event of every subsystem goes through LogEvent. Each one sent carries "user_type" first. Main thread only.
class AnalyticsHandler {
public:
    /// One event logged before the service was up, with the caller's parameters.
    struct AnalyticsEvent {
        std::string EventName;
        Params Parameters;
    };

    static constexpr std::string_view kUserTypeKey = "UserType";
    static constexpr std::string_view kDefaultUserType = "Free User";

    /// Writes "event NAME key=value ..." to the log, then sends the event, or queues it while the service is not up.
    static void LogEvent(const std::string& eventName, const Params& parameters = {});
    static void QueueEvent(const std::string& eventName, const Params& parameters);
    /// Sends the queued events in order, each once, and empties the queue. The service module calls it once up.
    static void OnFirebaseInitialized();

    static std::string CleanObjectName(std::string name);
    /// The minute bucket of a duration, "min_0_1" to "min_30_above".
    static std::string GetTimeGroups(float seconds);
    /// The stored "UserType", or "Free User".
    static std::string UserType();

    static const std::vector<AnalyticsEvent>& EventQueue() { return queue_; }
    /// Forgets the queue (a new app start in the same process).
    static void Reset() { queue_.clear(); }

private:
    static bool ServiceUp();
    static void Send(const std::string& eventName, const Params& parameters);
    inline static std::vector<AnalyticsEvent> queue_;
};

}  // namespace Quibbo::Analytics
