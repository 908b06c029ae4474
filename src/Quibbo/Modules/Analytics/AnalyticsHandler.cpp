/*
 * Writes each logged event to the log, then either sends it at once or keeps it in a static queue,
 * depending on whether the Firebase module reports itself initialized. When that module comes up,
 * the queue is replayed through the same Send path, so late events get the same user parameter as
 * direct ones.
 */
#include "Quibbo/Modules/Analytics/AnalyticsHandler.h"

#include "Quibbo/initializer/FirebaseModuleInitializer.h"
#include "Quibbo/initializer/Services.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace Quibbo::Analytics {

namespace {

// The search resumes where the text was cut, so neighbours are caught too: "a//b" without "/"
// becomes "ab".
void RemoveAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
}

struct Bucket {
    float below;
    const char* name;
};
// Must stay in rising order, because the first bound above the duration wins; exactly 60 seconds
// is not below 60 and gives "min_1_5".
constexpr Bucket kMinuteBuckets[] = {{60, "min_0_1"},     {300, "min_1_5"},    {600, "min_5_10"},  {900, "min_10_15"},
                                     {1200, "min_15_20"}, {1500, "min_20_25"}, {1800, "min_25_30"}};

}  // namespace

// A module that does not exist yet counts as not up, so early events are queued.
bool AnalyticsHandler::ServiceUp() {
    auto module = Initializer::FirebaseModuleInitializer::Instance();
    return module && module->IsInitialized();
}

void AnalyticsHandler::LogEvent(const std::string& eventName, const Params& parameters) {
    std::string line = "event " + eventName;
    for (const auto& p : parameters) line += " " + p.name + "=" + platform::services::ToText(p.value);
    platform::Write(platform::LogKind::Log, line);
    if (!ServiceUp()) {
        QueueEvent(eventName, parameters);
        return;
    }
    Send(eventName, parameters);
}

void AnalyticsHandler::QueueEvent(const std::string& eventName, const Params& parameters) {
    queue_.push_back({eventName, parameters});
}

void AnalyticsHandler::Send(const std::string& eventName, const Params& parameters) {
    Params withUser;
    withUser.reserve(parameters.size() + 1);
    // Read when the event is sent, so a queued event carries the user type of that moment, not of
    // the time it was logged.
    withUser.emplace_back("user_type", UserType());
    withUser.insert(withUser.end(), parameters.begin(), parameters.end());
    Initializer::Services::Analytics().LogEvent(eventName, withUser);
}

void AnalyticsHandler::OnFirebaseInitialized() {
    // Taken first: sending must not meet the queue again, and each event goes out once.
    std::vector<AnalyticsEvent> queued;
    queued.swap(queue_);
    for (const auto& event : queued) Send(event.EventName, event.Parameters);
}

std::string AnalyticsHandler::CleanObjectName(std::string name) {
    RemoveAll(name, ".prefab");
    RemoveAll(name, "(Clone)");
    RemoveAll(name, "/");
    return name;
}

std::string AnalyticsHandler::GetTimeGroups(float seconds) {
    for (const auto& bucket : kMinuteBuckets)
        if (seconds < bucket.below) return bucket.name;
    return "min_30_above";
}

std::string AnalyticsHandler::UserType() {
    return platform::Settings::Instance().GetString(kUserTypeKey, kDefaultUserType);
}

}  // namespace Quibbo::Analytics
