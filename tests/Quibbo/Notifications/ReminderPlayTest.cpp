// The real app leaves one reminder behind; started again after it fell due, it reports that reminder once.

#include <chrono>

#include "../ParentalGate/FrameworkPlay.h"
#include "platform/Notifications.h"

namespace frameworkplay {
namespace reminderplaytest {
namespace {

class Reminder : public FrameworkPlay {
protected:
    void TearDown() override {
        FrameworkPlay::TearDown();
        platform::Notifications::UseClock({});
    }
    /// The clock of the next start: the real time moved on by `minutes`.
    static void MoveClock(int minutes) {
        const auto shift = std::chrono::minutes(minutes);
        platform::Notifications::UseClock([shift] { return std::chrono::system_clock::now() + shift; });
    }
    static const platform::Notifications& Service() { return platform::Notifications::Instance(); }
};

TEST_F(Reminder, TheReminderFallsDueAndIsReportedAtTheNextLaunchOnly) {
    Start();
    Driver().Wait(0.1);
    EXPECT_TRUE(Saw("Requested Perms")) << Output();
    EXPECT_TRUE(Saw("Notification Permission Status: Allowed")) << Output();
    EXPECT_FALSE(Saw("App is opened from notification."));
    ASSERT_EQ(1u, Service().Scheduled().size()) << Output();
    const auto reminder = Service().Scheduled()[0];
    EXPECT_EQ("default_id", reminder.channel);
    EXPECT_FALSE(reminder.title.empty());
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    EXPECT_NEAR(double(std::chrono::duration_cast<std::chrono::seconds>(now).count() + 24 * 3600),
                double(reminder.fireTime), 60.0);

    // A second start before it falls due moves it: still one reminder, none reported.
    Start();
    Driver().Wait(0.1);
    EXPECT_FALSE(Saw("notification_clicked"));
    ASSERT_EQ(1u, Service().Scheduled().size());
    const int pending = Service().Scheduled()[0].id;

    // A day and a bit later the reminder has fired; this launch is the one it opened.
    MoveClock(24 * 60 + 5);
    Start();
    Driver().Wait(0.1);
    EXPECT_EQ(1, Count("App is opened from notification.")) << Output();
    EXPECT_EQ(1, Count(fmt::format("event notification_clicked notification_id={}", pending))) << Output();
    ASSERT_EQ(1u, Service().Scheduled().size()) << "a new reminder replaces the one that fired";
    EXPECT_NE(pending, Service().Scheduled()[0].id);

    // The same moment again: nothing new has fallen due, so nothing is reported.
    Start();
    Driver().Wait(0.1);
    EXPECT_FALSE(Saw("notification_clicked")) << Output();
    EXPECT_EQ(1u, Service().Scheduled().size());
}

}  // namespace
}  // namespace reminderplaytest
}  // namespace frameworkplay
