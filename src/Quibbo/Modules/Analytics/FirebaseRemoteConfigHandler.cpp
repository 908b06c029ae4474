/*
 * Runs the remote configuration as a chain of callbacks in which each step starts the next:
 * defaults, fetch, status check, activation and copy. A fetch that is pending or failed ends the
 * chain with a log line, and RemoteConfigValues then keeps answering from stored values or
 * defaults.
 */
#include "Quibbo/Modules/Analytics/FirebaseRemoteConfigHandler.h"

#include <fmt/chrono.h>

#include "Quibbo/Modules/Analytics/RemoteConfigValues.h"
#include "Quibbo/initializer/Services.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace Quibbo::Analytics {

namespace ps = platform::services;

namespace {
// The time is given in UTC, to the whole second.
std::string TimeText(std::chrono::system_clock::time_point time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}
}  // namespace

void FirebaseRemoteConfigHandler::InitializeRemoteConfig() {
    // The fetch starts from the completion callback, so the defaults are in place before any
    // remote value arrives.
    Initializer::Services::RemoteConfig().SetDefaults(RemoteConfigValues::GetDefaults(), [] { FetchDataAsync(); });
}

void FirebaseRemoteConfigHandler::FetchDataAsync() {
    platform::Log("Fetching data...");
    Initializer::Services::RemoteConfig().Fetch([](ps::TaskEnd end) { FetchComplete(end); });
}

void FirebaseRemoteConfigHandler::FetchComplete(ps::TaskEnd fetchTask) {
    // This switch only logs how the task ended. Whether to go on is decided below from the
    // service's own last status, even after a cancelled or faulted task.
    switch (fetchTask) {
        case ps::TaskEnd::Cancelled:
            platform::Log("Fetch canceled.");
            break;
        case ps::TaskEnd::Faulted:
            platform::Log("Fetch encountered an error.");
            break;
        case ps::TaskEnd::Completed:
            platform::Log("Fetch completed successfully!");
            break;
    }
    auto& service = Initializer::Services::RemoteConfig();
    const ps::FetchInfo info = service.Info();
    switch (info.lastStatus) {
        case ps::FetchStatus::Pending:
            platform::Log("Latest Fetch call still pending.");
            return;
        case ps::FetchStatus::Failure:
            switch (info.failureReason) {
                case ps::FetchFailureReason::Invalid:
                    platform::Log("Fetch hasn't failed yet");
                    break;
                case ps::FetchFailureReason::Throttled:
                    platform::Log("Fetch throttled until {}", TimeText(info.throttledEndTime));
                    break;
                case ps::FetchFailureReason::Error:
                    platform::Log("Fetch failed for unknown reason");
                    break;
            }
            return;
        case ps::FetchStatus::Success:
            break;
    }
    // The fetch time is copied into the callback because `info` is local and may be gone when
    // activation finishes.
    service.Activate([fetchTime = info.fetchTime] {
        platform::Log("Remote data loaded and ready (last fetch time {}).", TimeText(fetchTime));
        // The default keys decide what is copied; a remote key without a default is not picked up
        // here.
        for (const auto& [key, fallback] : RemoteConfigValues::GetDefaults())
            RemoteConfigValues::AddActualValue(key, FetchValue(key));
        platform::Settings::Instance().Save();
        // Set after the copy, since GetString reads this run's values only once the flag is up.
        RemoteConfigValues::SetFetchComplete();
    });
}

std::string FirebaseRemoteConfigHandler::FetchValue(const std::string& key) {
    return Initializer::Services::RemoteConfig().GetValue(key);
}

}  // namespace Quibbo::Analytics
