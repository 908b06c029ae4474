// The local notification service's schedule on disk, and how the reminder is posted through it.

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "Quibbo/Modules/Notifications/LocalNotificationHandler.h"
#include "platform/Files.h"
#include "platform/Notifications.h"

namespace {

using platform::Notification;
using platform::Notifications;
using Quibbo::Modules::LocalNotification::Scripts::LocalNotificationHandler;
using Quibbo::Modules::LocalNotification::Scripts::NotificationData;
using Clock = std::chrono::system_clock;

// Every expected fire time is written as an offset from this number, so kStart + 60 falls due one
// minute after a clock that reads kStart.
constexpr std::int64_t kStart = 1'700'000'000;  // an arbitrary fixed moment

// A restart is played by letting one service go out of scope and opening another on the same
// folder. What the second one knows can then only have come from the file on disk.
class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart, and the counter keeps the
        // tests of one process apart.
        folder_ = std::filesystem::temp_directory_path() / fmt::format("gilvo-notify-{}-{}", ::getpid(), counter_++);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override {
        // The clock and folder set through these static calls outlive a test, so both are emptied
        // here even when a test stops halfway.
        Notifications::UseClock({});
        Notifications::Configure({});
        std::filesystem::remove_all(folder_);
    }
    /// A service on this test's folder whose clock reads `seconds`.
    Notifications Open(std::int64_t seconds) {
        // The seconds are captured by value because the service keeps the clock after this call
        // returns. Time stands still for that service; a later moment needs another Open.
        return Notifications(folder_, [seconds] { return Clock::time_point(std::chrono::seconds(seconds)); });
    }
    static Notification At(std::int64_t fireTime, std::string title = "t") {
        Notification n;
        n.fireTime = fireTime;
        n.title = std::move(title);
        return n;
    }

    std::filesystem::path folder_;
    inline static int counter_ = 0;
};

TEST_F(NotificationsTest, TheScheduleSurvivesARestartAndIdsAreNotReused) {
    int first = 0;
    {
        auto service = Open(kStart);
        first = service.Send(At(kStart + 60, "soon"), "default_id");
        service.Send(At(kStart + 120, "later"), "default_id", 42);
    }
    auto again = Open(kStart);
    // This has to be an ASSERT, since the lines below index the first two entries.
    ASSERT_EQ(2u, again.Scheduled().size());
    EXPECT_EQ("soon", again.Scheduled()[0].title);
    EXPECT_EQ("default_id", again.Scheduled()[0].channel);
    EXPECT_EQ(42, again.Scheduled()[1].id);
    EXPECT_FALSE(again.LastRespondedNotification());
    // The entry sent first is still scheduled under that id, so handing the id out again would
    // replace it.
    EXPECT_NE(first, again.Send(At(kStart + 60), "default_id")) << "a new id after the restart";
}

TEST_F(NotificationsTest, ADueNotificationOpensTheAppOnceAtTheNextLaunch) {
    {
        // The next start reads kStart + 100: the entries at 60 and 90 are then behind it and the
        // one at 600 is still ahead.
        auto service = Open(kStart);
        service.Send(At(kStart + 60, "first"), "default_id", 7);
        service.Send(At(kStart + 90, "second"), "default_id", 8);
        service.Send(At(kStart + 600, "pending"), "default_id", 9);
    }
    {
        auto later = Open(kStart + 100);
        ASSERT_TRUE(later.LastRespondedNotification());
        EXPECT_EQ(8, later.LastRespondedNotification()->id) << "the latest of those that fell due";
        EXPECT_EQ(2u, later.Displayed().size());
        ASSERT_EQ(1u, later.Scheduled().size());
        EXPECT_EQ(9, later.Scheduled()[0].id);
    }
    // The clock has not moved and id 9 is still pending, so an empty answer shows that the
    // previous start's report was not kept for this one.
    EXPECT_FALSE(Open(kStart + 100).LastRespondedNotification()) << "reported once only";
}

TEST_F(NotificationsTest, AnUnreadableScheduleIsSetAsideAndTheServiceStartsEmpty) {
    // Four ways to be unreadable: not JSON at all, an array where an object belongs, an object
    // without its schedule, and an entry whose id is text.
    const char* cases[] = {
        "{not json",
        "[1, 2]",
        R"({"nextId": 3})",
        R"({"nextId": 3, "scheduled": [{"id": "seven"}]})",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // Without a fresh folder the file set aside in the previous case would still be there, and
        // the check for broken-1 could pass on it.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The stream is a temporary, so the text is flushed and the file closed at the end of this
        // statement, before Open reads it.
        std::ofstream(folder_ / Notifications::kFileName) << text;
        auto service = Open(kStart);
        EXPECT_TRUE(service.Scheduled().empty());
        EXPECT_FALSE(std::filesystem::exists(folder_ / Notifications::kFileName));
        EXPECT_TRUE(std::filesystem::exists(folder_ / "notifications.json.broken-1"));
        service.Send(At(kStart + 60), "default_id");
        // The first service is still alive here, so the entry must have been written by Send
        // itself and not when the service is destroyed.
        EXPECT_EQ(1u, Open(kStart).Scheduled().size()) << "a fresh schedule is written beside the kept file";
    }
}

TEST_F(NotificationsTest, CancelRemovesFromTheStoredSchedule) {
    {
        auto service = Open(kStart);
        service.Send(At(kStart + 60), "default_id");
        service.Send(At(kStart + 60), "default_id", 5);
        service.CancelAllScheduled();
    }
    EXPECT_TRUE(Open(kStart).Scheduled().empty());
}

TEST_F(NotificationsTest, GivenIdsReplaceAndSystemIdsAvoidThem) {
    auto service = Open(kStart);
    service.Send(At(kStart + 60, "old"), "default_id", 1);
    service.Send(At(kStart + 60, "new"), "default_id", 1);
    ASSERT_EQ(1u, service.Scheduled().size());
    EXPECT_EQ("new", service.Scheduled()[0].title);
    EXPECT_NE(1, service.Send(At(kStart + 60), "default_id")) << "a system id must not replace a given one";
    EXPECT_EQ(2u, service.Scheduled().size());
}

TEST_F(NotificationsTest, TheReminderIsPostedWithItsIdIconsAndTime) {
    // CreateNewNotification is given no service, so the test steers the shared one: the clock and
    // the folder must both be set before the handler is called.
    Notifications::UseClock([] { return Clock::time_point(std::chrono::seconds(kStart)); });
    Notifications::Configure(folder_);
    struct Case {
        bool useCustomID;
        bool useCustomIcon;
        const char* small;
        const char* large;
    };
    // Both rounds fill in the custom icon names, and only the flag differs. With the flag off the
    // default names must win although custom ones are present.
    const Case cases[] = {{true, false, "sm_icon_0", "lg_icon_0"}, {true, true, "mine_s", "mine_l"}};
    for (const auto& c : cases) {
        NotificationData data;
        data.useCustomID = c.useCustomID;
        data.customID = 7;
        data.useCustomIcon = c.useCustomIcon;
        data.customSmallIconID = "mine_s";
        data.customLargeIconID = "mine_l";
        data.defaultTitle = "Title";
        data.defaultBody = "Body";
        // 1440 minutes are 24 * 60, which is the 24 * 3600 seconds expected on top of kStart
        // below.
        data.scheduleTimeInMinutes = 1440;
        data.hideNotificationOnClick = false;
        EXPECT_EQ(7, LocalNotificationHandler::CreateNewNotification(data));
        const auto& scheduled = Notifications::Instance().Scheduled();
        ASSERT_EQ(1u, scheduled.size()) << "the same id replaces the earlier reminder";
        EXPECT_EQ(c.small, scheduled[0].smallIcon);
        EXPECT_EQ(c.large, scheduled[0].largeIcon);
        EXPECT_EQ(kStart + 24 * 3600, scheduled[0].fireTime);
        EXPECT_EQ("Title", scheduled[0].title);
        EXPECT_FALSE(scheduled[0].autoCancel);
        EXPECT_TRUE(scheduled[0].bigText);
    }
}

}  // namespace
