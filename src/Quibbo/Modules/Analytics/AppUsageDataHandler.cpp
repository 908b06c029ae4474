/*
 * Counts app opens in the stored settings and turns the engine clock into session, average and
 * longest play times. Start raises the counter and remembers the average as it stood at launch;
 * each pause, resume and quit then recomputes the records from those two and reports them through
 * AnalyticsHandler. The records are updated before the events are built, because the events read
 * them back from the settings.
 */
#include "Quibbo/Modules/Analytics/AppUsageDataHandler.h"

#include <cstdint>
#include <limits>

#include "Quibbo/Modules/Analytics/AnalyticsHandler.h"
#include "engine/app/Application.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

#ifndef GILVO_APP_VERSION
// Used when the build does not define a version itself.
#define GILVO_APP_VERSION "0.0.0"
#endif

namespace Quibbo::Analytics {

namespace {

constexpr const char* kOpenCounterKey = "AppOpenCounter";
constexpr const char* kAverageKey = "AveragePlayTimeInSeconds";
constexpr const char* kHighestKey = "HighestPlayTimeInSeconds";
constexpr const char* kProductName = "Gilvo Cooking";
// What a desktop build installed from its own folder reports.
constexpr const char* kInstallerName = "unknown";
constexpr const char* kInstallMode = "Unknown";

struct UsageBucket {
    int below;
    const char* name;
};
// Scanned from the top, so the bounds must rise; each bound is exclusive, and 60 seconds already
// falls in "1-5 minutes".
constexpr UsageBucket kSessionBuckets[] = {{60, "0-60 seconds"},    {300, "1-5 minutes"},    {900, "5-15 minutes"},
                                           {1500, "15-25 minutes"}, {2100, "25-35 minutes"}, {2700, "35-45 minutes"},
                                           {3600, "45-60 minutes"}};

platform::Settings& Store() { return platform::Settings::Instance(); }

}  // namespace

int AppUsageDataHandler::AppOpenCounter() { return Store().GetInt(kOpenCounterKey, 0); }
float AppUsageDataHandler::AveragePlayTimeInSeconds() { return Store().GetFloat(kAverageKey, 0); }
float AppUsageDataHandler::HighestPlayTimeInSeconds() { return Store().GetFloat(kHighestKey, 0); }
// The cast drops the fraction, so 59.9 seconds counts as 59 and stays in the first bucket.
int AppUsageDataHandler::SessionDuration() const { return int(Time().time); }
std::string AppUsageDataHandler::SessionGroup() const { return SessionGroupOf(SessionDuration()); }

std::string AppUsageDataHandler::SessionGroupOf(int seconds) {
    for (const auto& bucket : kSessionBuckets)
        if (seconds < bucket.below) return bucket.name;
    return "60+ minutes";
}

void AppUsageDataHandler::Awake() {
    SingletonComponent::Awake();
    // The quit is seen at the end of the frame that asked for it, whichever hook asked.
    const engine::Handle<AppUsageDataHandler> self(this);
    AddStage(engine::Stage::EndOfFrame, [self] {
        if (self && engine::Application::QuitRequested()) self->OnQuit();
    });
}

void AppUsageDataHandler::Start() {
    // Must be read before the first UpdatePlayTimes, which overwrites the stored average with one
    // that already includes this run.
    averageAtLaunch_ = AveragePlayTimeInSeconds();
    const int opens = AppOpenCounter();
    // A counter of zero, also the value read when the key is missing, means no open was recorded
    // before, so the first-open event goes out instead of "app_open".
    if (opens != 0) {
        // The count stops at its largest value rather than wrap to a negative one, which would end the averaging.
        const int now = opens < std::numeric_limits<int>::max() ? opens + 1 : opens;
        Store().SetInt(kOpenCounterKey, now);
        Store().Save();
        AnalyticsHandler::LogEvent(
            "app_open",
            {{"app_name", kProductName}, {"app_version", GILVO_APP_VERSION}, {"app_open_counter", std::int64_t(now)}});
    } else {
        Store().SetInt(kOpenCounterKey, 1);
        Store().Save();
        AnalyticsHandler::LogEvent("first_app_open",
                                   {{"app_installer_name", kInstallerName}, {"install_mode", kInstallMode}});
    }
}

void AppUsageDataHandler::UpdatePlayTimes() {
    // This run's share of the average: the average at launch stands for the earlier opens, so repeated pauses
    // neither divide it again nor let it decay.
    const int opens = AppOpenCounter();
    // Without a counted open there is nothing to divide by.
    if (opens <= 0) return;
    const float seconds = float(SessionDuration());
    // With a launch average of 100, three opens and 40 seconds so far, this stores (100 * 2 + 40)
    // / 3 = 80; at 70 seconds it stores 90. On the first open the old average has weight zero and
    // the result is the session itself.
    Store().SetFloat(kAverageKey, (averageAtLaunch_ * float(opens - 1) + seconds) / float(opens));
    if (HighestPlayTimeInSeconds() < seconds) Store().SetFloat(kHighestKey, seconds);
    Store().Save();
}

void AppUsageDataHandler::SendUsage(const std::string& eventName) {
    AnalyticsHandler::LogEvent(eventName, {{"app_name", kProductName},
                                           {"app_version", GILVO_APP_VERSION},
                                           {"app_open_counter", std::int64_t(AppOpenCounter())},
                                           {"session_time_group", SessionGroup()},
                                           {"average_play_duration", double(AveragePlayTimeInSeconds())},
                                           {"highest_play_duration", double(HighestPlayTimeInSeconds())}});
    AnalyticsHandler::LogEvent("game_length", {{"length", SessionGroup()}});
}

void AppUsageDataHandler::OnQuit() {
    // The end-of-frame check can run again while the quit is pending, so the flag keeps the events
    // from going out twice.
    if (quitSent_) return;
    quitSent_ = true;
    UpdatePlayTimes();
    SendUsage("app_quit");
}

void AppUsageDataHandler::OnApplicationPause(bool paused) {
    // Runs on resume as well as on pause, so both events report current records.
    UpdatePlayTimes();
    SendUsage(paused ? "app_paused" : "app_resumed");
}

}  // namespace Quibbo::Analytics
