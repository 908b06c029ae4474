#pragma once
// The device's local-notification service. On the desktop a local provider keeps the schedule in the data folder.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class NotificationImportance { Low, Default, High };

/// Where the request to post notifications stands.
enum class NotificationPermission { RequestPending, Allowed, Denied };

/// The name of a permission status, as logged.
std::string_view NotificationPermissionName(NotificationPermission status);

/// A channel that notifications are posted on.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

/// One notification as sent: its texts, icons and when it fires (seconds since the epoch, UTC).
struct Notification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t fireTime = 0;
    bool bigText = false;
    bool autoCancel = true;
};

/// The answer to a permission request; the desktop answers at once.
struct NotificationPermissionRequest {
    NotificationPermission status = NotificationPermission::RequestPending;
};

/// Channels, permission, scheduling and cancelling, and the notification that opened the app. The schedule is one
/// JSON file, `notifications.json`, in the data folder, written atomically on every change. At load, notifications
/// whose time has passed count as shown; the latest of them is the one that opened the app, reported once, and all
/// of them leave the schedule. Main thread only.
class Notifications {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::string_view kFileName = "notifications.json";

    /// The process-wide service. Until Configure is called it keeps its schedule in memory only.
    static Notifications& Instance();
    /// (Re)binds the process-wide service to `folder` and loads its schedule, reading time from the clock set with
    /// UseClock (the system clock by default).
    static void Configure(const std::filesystem::path& folder);
    /// The clock of services configured from now on; an empty one restores the system clock.
    static void UseClock(Clock clock);

    /// Loads the schedule from `folder` (empty: memory only). A corrupt file is set aside and the schedule starts
    /// empty.
    explicit Notifications(std::filesystem::path folder = {}, Clock clock = {});

    void RegisterChannel(const NotificationChannel& channel);
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    /// Posting needs no permission on the desktop: granted.
    NotificationPermissionRequest RequestPermission() const;

    /// The notification whose tap opened the app, if any.
    const std::optional<Notification>& LastRespondedNotification() const { return opened_; }

    void CancelAllScheduled();
    void CancelAllDisplayed();
    /// Schedules `notification` on `channel` under a new id and returns it.
    int Send(Notification notification, const std::string& channel);
    /// Schedules under `id`, replacing a notification scheduled under the same id.
    void Send(Notification notification, const std::string& channel, int id);

    const std::vector<Notification>& Scheduled() const { return scheduled_; }
    const std::vector<Notification>& Displayed() const { return displayed_; }
    std::chrono::system_clock::time_point Now() const { return clock_(); }
    const std::filesystem::path& File() const { return file_; }

private:
    void Load();
    bool Save() const;

    std::filesystem::path file_;
    Clock clock_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> scheduled_;
    std::vector<Notification> displayed_;
    std::optional<Notification> opened_;
    int nextId_ = 1;
};

}  // namespace platform
