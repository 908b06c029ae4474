/*
 * Keeps the scheduled notifications in memory and mirrors them to a JSON file. Construction loads
 * the file and uses the clock to split its entries into those still to come and those already due;
 * after that, each send or cancellation of the schedule changes the list and writes the whole file
 * again. An entry moves from scheduled to displayed only at load. Channels, the displayed list and
 * the opened notification are not stored, so they last only as long as the object's state.
 */
#include "platform/Notifications.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace platform {
namespace {

constexpr int kSchemaVersion = 1;
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(1) << 20;

// Empty until UseClock fills it; the constructor turns an empty clock into the system clock. A
// service holds its own copy, so a later UseClock does not reach one already built.
Notifications::Clock& DefaultClock() {
    static Notifications::Clock clock;
    return clock;
}

// Fractions are dropped: at 12.9 s this gives 12, so an entry with fireTime 13 is not yet due.
std::int64_t Seconds(std::chrono::system_clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

nlohmann::json ToJson(const Notification& n) {
    return {{"id", n.id},
            {"channel", n.channel},
            {"title", n.title},
            {"body", n.body},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTime", n.fireTime},
            {"bigText", n.bigText},
            {"autoCancel", n.autoCancel}};
}

// Throws nlohmann::json::exception on a missing or mistyped field.
Notification FromJson(const nlohmann::json& j) {
    Notification n;
    n.id = j.at("id").get<int>();
    n.channel = j.at("channel").get<std::string>();
    n.title = j.at("title").get<std::string>();
    n.body = j.at("body").get<std::string>();
    n.smallIcon = j.at("smallIcon").get<std::string>();
    n.largeIcon = j.at("largeIcon").get<std::string>();
    n.fireTime = j.at("fireTime").get<std::int64_t>();
    n.bigText = j.at("bigText").get<bool>();
    n.autoCancel = j.at("autoCancel").get<bool>();
    return n;
}

}  // namespace

std::string_view NotificationPermissionName(NotificationPermission status) {
    switch (status) {
        case NotificationPermission::RequestPending:
            return "RequestPending";
        case NotificationPermission::Allowed:
            return "Allowed";
        case NotificationPermission::Denied:
            return "Denied";
    }
    return "Unknown";
}

Notifications& Notifications::Instance() {
    static std::unique_ptr<Notifications> instance;
    if (!instance) instance = std::make_unique<Notifications>();
    return *instance;
}

void Notifications::Configure(const std::filesystem::path& folder) {
    // Assigning into the existing object keeps references from Instance() valid but replaces its
    // whole state, registered channels included, so channels have to be registered after this
    // call.
    Instance() = Notifications(folder, DefaultClock());
}

void Notifications::UseClock(Clock clock) { DefaultClock() = std::move(clock); }

Notifications::Notifications(std::filesystem::path folder, Clock clock)
    : file_(folder.empty() ? std::filesystem::path() : folder / kFileName),
      clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })) {
    // Load reads the clock as well as the path, so it has to run after both are initialized.
    if (!file_.empty()) Load();
}

void Notifications::Load() {
    std::error_code ec;
    // A missing file is a normal first start and gives no warning. Links are not followed here, so
    // a dangling link counts as present and goes on to the read.
    if (std::filesystem::symlink_status(file_, ec).type() == std::filesystem::file_type::not_found) return;

    std::string problem;
    // Entries gather here first, so a bad field halfway through rejects the whole file and leaves
    // the members at their defaults instead of half filled.
    std::vector<Notification> loaded;
    int nextId = 1;
    if (auto text = ReadFile(file_, &problem, kMaxFileBytes)) {
        try {
            auto parsed = ParseJson(*text, &problem);
            if (!parsed) throw std::runtime_error(problem);
            if (!parsed->is_object()) throw std::runtime_error("it is not a JSON object");
            nextId = parsed->at("nextId").get<int>();
            for (const auto& entry : parsed->at("scheduled")) loaded.push_back(FromJson(entry));
        } catch (const std::exception& e) {
            problem = e.what();
        }
    }
    if (!problem.empty()) {
        std::filesystem::path aside;
        if (SetAside(file_, &aside))
            Warning("notifications {} ignored ({}); kept as {}", file_.string(), problem, aside.filename().string());
        else
            Warning("notifications {} ignored ({}) and could not be set aside", file_.string(), problem);
        return;
    }

    // What fell due while the app was closed has been shown; the latest of it is taken as the one that was tapped.
    const std::int64_t now = Seconds(clock_());
    // An entry due exactly now counts as passed, and among equal times the later one in the file
    // wins. With now = 200 and fire times 100, 200, 200, 300, the last stays scheduled, the other
    // three become displayed, and the third is the opened one. It is copied to opened_ before the
    // move into displayed_ empties it.
    for (auto& n : loaded) {
        if (n.fireTime > now) {
            scheduled_.push_back(std::move(n));
        } else {
            if (!opened_ || n.fireTime >= opened_->fireTime) opened_ = n;
            displayed_.push_back(std::move(n));
        }
    }
    nextId_ = std::max(nextId, 1);
    // Writing the shortened schedule back is what keeps the same entries from being reported again
    // at the next start. When nothing fell due, the file is left as it is.
    if (!displayed_.empty()) Save();
}

bool Notifications::Save() const {
    // With no file there is nothing to write, which counts as success.
    if (file_.empty()) return true;
    nlohmann::json scheduled = nlohmann::json::array();
    for (const auto& n : scheduled_) scheduled.push_back(ToJson(n));
    const nlohmann::json root = {{"version", kSchemaVersion}, {"nextId", nextId_}, {"scheduled", scheduled}};
    return WriteFileAtomic(file_, root.dump(2) + "\n");
}

void Notifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = [&](const NotificationChannel& c) { return c.id == channel.id; };
    if (auto it = std::ranges::find_if(channels_, same); it != channels_.end())
        *it = channel;
    else
        channels_.push_back(channel);
}

NotificationPermissionRequest Notifications::RequestPermission() const { return {NotificationPermission::Allowed}; }

void Notifications::CancelAllScheduled() {
    scheduled_.clear();
    Save();
}

void Notifications::CancelAllDisplayed() { displayed_.clear(); }

int Notifications::Send(Notification notification, const std::string& channel) {
    // Skip ids taken by explicit sends, so a given id never replaces one the caller chose.
    auto taken = [&](int id) { return std::ranges::any_of(scheduled_, [id](const auto& n) { return n.id == id; }); };
    while (taken(nextId_)) nextId_ = nextId_ == std::numeric_limits<int>::max() ? 1 : nextId_ + 1;
    const int id = nextId_;
    // The counter moves on before the other Send runs, because that one saves the file and the
    // stored nextId must already be past this id. If nextId_ is 5 and 5 is taken by an explicit
    // send, the loop stops at 6, 6 is used and 7 is stored. At the largest int it wraps to 1
    // instead of overflowing.
    nextId_ = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    Send(std::move(notification), channel, id);
    return id;
}

void Notifications::Send(Notification notification, const std::string& channel, int id) {
    notification.id = id;
    notification.channel = channel;
    // Removing first keeps ids unique in the schedule; a replaced notification moves to the end of
    // the list. Displayed entries with the same id are left alone.
    std::erase_if(scheduled_, [id](const Notification& n) { return n.id == id; });
    scheduled_.push_back(std::move(notification));
    Save();
}

}  // namespace platform
