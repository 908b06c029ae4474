// The initializer: editor order, one frame per module, retries at the back, modules parked while offline and moved
// back by the 30 s check, and a second pass beside a first one that still waits.

#include "InitializerFixture.h"

namespace initializertest {
namespace initializertest {
namespace {

using Mode = ScriptedModule::Mode;
using Quibbo::Initializer::InternetConnectivityInitializer;

// B fails once and returns to the back of the queue, so it runs again after D. C also fails, but
// with its retry turned off it is dropped, and the remaining frames would expose a second call.
TEST_F(InitializerFixture, ModulesRunInOrderAFrameApartAndFailuresRetryAtTheBack) {
    auto& a = Scripted("A", Mode::Succeed);
    auto& b = Scripted("B", Mode::FailOnceThenSucceed);
    auto& c = Scripted("C", Mode::Fail);
    c.RetryOnFailure = false;
    auto& d = Scripted("D", Mode::Succeed);
    auto& initializer = Initializer({&a, &b, &c, &d});
    Frames(20);
    // The first frame starts A; each report, even one made inside Initialize, costs the pass a frame.
    EXPECT_EQ((std::vector<std::string>{"A@1", "B@2", "C@3", "D@4", "B@5"}), journal_);
    EXPECT_EQ(1, Count("log C failed"));
    EXPECT_EQ(0u, initializer.QueuedCount());
    EXPECT_EQ(0, initializer.RunningPasses());
}

// With nothing to start, the pass must finish by itself and not wait for a report that cannot
// come.
TEST_F(InitializerFixture, AnEmptyListEndsAtOnce) {
    auto& initializer = Initializer({});
    Frames(2);
    EXPECT_EQ(0, initializer.RunningPasses());
    EXPECT_EQ(0u, initializer.ParkedCount());
}

// Checks fall about 30 s apart. The one near 30 s finds no connection and leaves both modules
// parked; the one near 60 s finds it and runs them in their original order.
TEST_F(InitializerFixture, OfflineModulesAreParkedAndStartOnceTheCheckFindsTheConnection) {
    InternetConnectivityInitializer::HasInternet = false;
    auto& online1 = Scripted("N1", Mode::Succeed, true);
    auto& local = Scripted("L", Mode::Succeed);
    auto& online2 = Scripted("N2", Mode::Succeed, true);
    auto& initializer = Initializer({&online1, &local, &online2});
    Frames(3);
    // N1 comes first in the list, but parking it costs no frame, so L still starts in frame 1.
    EXPECT_EQ((std::vector<std::string>{"L@1"}), journal_) << "the pass does not wait for parked modules";
    EXPECT_EQ(2, Count("No internet connection"));
    EXPECT_EQ(2u, initializer.ParkedCount());

    RunUntil(31);
    EXPECT_EQ(1, Count("No internet found, delaying module initialization to next check."));
    EXPECT_EQ(1u, journal_.size());
    InternetConnectivityInitializer::HasInternet = true;
    // The connection returns just after a check, and its return alone starts nothing.
    RunUntil(59.5);
    EXPECT_EQ(1u, journal_.size()) << "the next check is 30 s after the last";
    RunUntil(61);
    ASSERT_EQ(3u, journal_.size()) << Log();
    // Only the name is compared, because the exact frame depends on how the 0.1 s steps add up.
    EXPECT_EQ("N1", journal_[1].substr(0, 2));
    EXPECT_EQ("N2", journal_[2].substr(0, 2));
    EXPECT_EQ(0u, initializer.ParkedCount());
    EXPECT_EQ(1, Count("No internet found"));
}

// P is parked and H keeps the first pass open without reporting. The check near 30 s puts P back
// in an empty queue, and a pass of its own runs it without waiting for H.
TEST_F(InitializerFixture, ACheckThatFindsTheQueueEmptyStartsASecondPassBesideAWaitingOne) {
    InternetConnectivityInitializer::HasInternet = false;
    auto& parked = Scripted("P", Mode::Succeed, true);
    auto& holding = Scripted("H", Mode::Wait);
    auto& initializer = Initializer({&parked, &holding});
    RunUntil(29);
    InternetConnectivityInitializer::HasInternet = true;
    RunUntil(31);
    EXPECT_EQ(2u, journal_.size()) << "P ran while H still held the first pass";
    EXPECT_EQ("P", journal_.back().substr(0, 1));
    Frames(1);
    EXPECT_EQ(1, initializer.RunningPasses()) << "the second pass ended; the first still waits";
    // Reports from outside Initialize, many frames later, and the waiting pass must pick that up
    // and end.
    holding.success();
    Frames(2);
    EXPECT_EQ(0, initializer.RunningPasses());
}

}  // namespace
}  // namespace initializertest
}  // namespace initializertest
