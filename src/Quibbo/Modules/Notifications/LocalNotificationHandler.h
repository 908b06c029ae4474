#pragma once
// The reminder: each start clears the earlier notifications and leaves exactly one reminder pending.

#include <string>
#include <vector>

#include "engine/data/Type.h"
#include "engine/scene/Routine.h"
#include "utilities/SingletonComponent.h"

namespace Quibbo::Modules::LocalNotification::Scripts {

/// One reminder of the pool, as set in the content.
struct NotificationData {
    static void Describe(engine::Type<NotificationData>& type) {
        type.Field("useCustomID", &NotificationData::useCustomID)
            .Field("customID", &NotificationData::customID)
            .Field("useLocalizedNotification", &NotificationData::useLocalizedNotification)
            .Field("defaultTitle", &NotificationData::defaultTitle)
            .Field("localizedTitleKey", &NotificationData::localizedTitleKey)
            .Field("defaultBody", &NotificationData::defaultBody)
            .Field("localizedBodyKey", &NotificationData::localizedBodyKey)
            .Field("scheduleTimeInMinutes", &NotificationData::scheduleTimeInMinutes)
            .Field("useCustomIcon", &NotificationData::useCustomIcon)
            .Field("customSmallIconID", &NotificationData::customSmallIconID)
            .Field("customLargeIconID", &NotificationData::customLargeIconID)
            .Field("hideNotificationOnClick", &NotificationData::hideNotificationOnClick);
    }
    bool useCustomID = false;
    int customID = 0;
    bool useLocalizedNotification = false;
    std::string defaultTitle;
    std::string localizedTitleKey;
    std::string defaultBody;
    std::string localizedBodyKey;
    int scheduleTimeInMinutes = 0;
    bool useCustomIcon = false;
    std::string customSmallIconID;
    std::string customLargeIconID;
    bool hideNotificationOnClick = true;
};

/// Registers the channel, asks for the permission, reports a tapped reminder and schedules one new reminder.
class LocalNotificationHandler : public utilities::SingletonComponent<LocalNotificationHandler> {
public:
    static void Describe(engine::Type<LocalNotificationHandler>& type) {
        type.Field("notificationDataPool", &LocalNotificationHandler::notificationDataPool);
    }

    static constexpr const char* DefaultChannelId = "default_id";
    static constexpr const char* DefaultChannelName = "Default Channel";
    static constexpr const char* DefaultChannelDescription = "Channel for General notifications";
    static constexpr const char* DefaultSmallIcon = "sm_icon_0";
    static constexpr const char* DefaultLargeIcon = "lg_icon_0";

    /// Schedules `notificationData` from now and returns the id it was scheduled under.
    static int CreateNewNotification(const NotificationData& notificationData);
    /// Asks for the permission to post and logs the answer once it comes.
    static engine::Routine RequestPermission();

    std::vector<NotificationData> notificationDataPool;

protected:
    void Start() override;
};

}  // namespace Quibbo::Modules::LocalNotification::Scripts
