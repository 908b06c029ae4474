/*
 * Replaces old reminders with one new one each time the component starts. Start registers the
 * channel, launches the permission request, reports a tapped notification, clears what was
 * scheduled or displayed, and passes a random entry of the pool to CreateNewNotification. That
 * method turns the entry into a platform notification and sends it on the same channel, so the
 * channel must be registered first.
 */
#include "Quibbo/Modules/Notifications/LocalNotificationHandler.h"

#include <fmt/format.h>

#include <chrono>

#include "Quibbo/Analytics.h"
#include "Quibbo/Log.h"
#include "Quibbo/Modules/Localization/LocalizationManager.h"
#include "platform/Notifications.h"
#include "utilities/CollectionsExtension.h"

namespace Quibbo::Modules::LocalNotification::Scripts {

using Localization::LocalizationManager;

int LocalNotificationHandler::CreateNewNotification(const NotificationData& data) {
    auto& service = platform::Notifications::Instance();
    platform::Notification n;
    n.title = LocalizationManager::GetLocalizedText(data.localizedTitleKey, data.defaultTitle);
    n.body = LocalizationManager::GetLocalizedText(data.localizedBodyKey, data.defaultBody);
    n.smallIcon = data.useCustomIcon ? data.customSmallIconID : DefaultSmallIcon;
    n.largeIcon = data.useCustomIcon ? data.customLargeIconID : DefaultLargeIcon;
    // Kept as an instant, so a change of time zone or daylight saving does not move the reminder.
    const auto fire = service.Now() + std::chrono::minutes(data.scheduleTimeInMinutes);
    // Whole seconds since the epoch: at 1,000,000 a delay of 90 minutes gives 1,005,400. A delay
    // of 0 gives the present moment.
    n.fireTime = std::chrono::duration_cast<std::chrono::seconds>(fire.time_since_epoch()).count();
    n.bigText = true;
    n.autoCancel = data.hideNotificationOnClick;
    // A custom id is returned as given; otherwise the service's Send supplies the id.
    if (data.useCustomID) {
        service.Send(std::move(n), DefaultChannelId, data.customID);
        return data.customID;
    }
    return service.Send(std::move(n), DefaultChannelId);
}

engine::Routine LocalNotificationHandler::RequestPermission() {
    Log::Print("Requested Perms");
    const auto request = platform::Notifications::Instance().RequestPermission();
    while (request.status == platform::NotificationPermission::RequestPending) co_await engine::NextFrame();
    Log::Print(fmt::format("Notification Permission Status: {}", platform::NotificationPermissionName(request.status)));
}

void LocalNotificationHandler::Start() {
    auto& service = platform::Notifications::Instance();
    service.RegisterChannel(
        {DefaultChannelId, DefaultChannelName, DefaultChannelDescription, platform::NotificationImportance::Default});
    // Runs as its own routine, so the scheduling below does not wait for the user's answer.
    StartRoutine(RequestPermission());
    if (const auto& opened = service.LastRespondedNotification()) {
        Log::Print("App is opened from notification.");
        Analytics::LogEvent("notification_clicked", {{"notification_id", std::to_string(opened->id)}});
    }
    // Has to come before the new reminder is created, or it would be cancelled along with the old
    // ones. With an empty pool the clearing still happens and nothing replaces it.
    service.CancelAllScheduled();
    service.CancelAllDisplayed();
    if (notificationDataPool.empty()) {
        Log::PrintError("No reminders are set: nothing is scheduled");
        return;
    }
    CreateNewNotification(utilities::CollectionsExtension::GetRandomElement(notificationDataPool));
}

}  // namespace Quibbo::Modules::LocalNotification::Scripts
