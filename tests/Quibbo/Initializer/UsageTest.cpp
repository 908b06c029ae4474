// Usage reports and remote values: the buckets and name cleaning, opens counted across runs, the average play time
// that neither decays nor is divided again, and the regional mode from the remote "Country".

#include <limits>
#include "InitializerFixture.h"
#include "Quibbo/Modules/Analytics/AnalyticsHandler.h"
#include "Quibbo/Modules/Analytics/AppUsageDataHandler.h"
#include "Quibbo/Modules/Analytics/FirebaseRemoteConfigHandler.h"
#include "Quibbo/Modules/Analytics/RemoteConfigValues.h"
#include "Quibbo/PluginManager.h"
#include "engine/app/Application.h"

namespace initializertest {
namespace usagetest {
namespace {

using Quibbo::Analytics::AnalyticsHandler;
using Quibbo::Analytics::AppUsageDataHandler;
using Quibbo::Analytics::RemoteConfigValues;

TEST(AnalyticsValues, BucketsAndCleanNames) {
    // Lower bounds belong to the bucket and upper bounds do not: 59.9 s is still min_0_1 and 60 s
    // is min_1_5. The input is in seconds although the bucket names count minutes.
    const std::pair<float, const char*> minutes[] = {{0, "min_0_1"},         {59.9f, "min_0_1"},    {60, "min_1_5"},
                                                     {299.9f, "min_1_5"},    {600, "min_10_15"},    {1799, "min_25_30"},
                                                     {1800, "min_30_above"}, {1e6f, "min_30_above"}};
    for (auto [seconds, bucket] : minutes) EXPECT_EQ(bucket, AnalyticsHandler::GetTimeGroups(seconds)) << seconds;
    // These groups are cut differently from the ones above, for example 35-45 and 45-60 minutes:
    // 2699 s is 44:59 and falls in the first, 3599 s is 59:59 and falls in the second.
    const std::pair<int, const char*> sessions[] = {
        {59, "0-60 seconds"},    {60, "1-5 minutes"},     {125, "1-5 minutes"}, {899, "5-15 minutes"},
        {2699, "35-45 minutes"}, {3599, "45-60 minutes"}, {3600, "60+ minutes"}};
    for (auto [seconds, bucket] : sessions) EXPECT_EQ(bucket, AppUsageDataHandler::SessionGroupOf(seconds)) << seconds;
    EXPECT_EQ("Pizza", AnalyticsHandler::CleanObjectName("Pizza(Clone)"));
    // The slash is removed and not treated as a separator, so the folder name runs into the object
    // name.
    EXPECT_EQ("GamesPizza", AnalyticsHandler::CleanObjectName("Games/Pizza.prefab"));
    EXPECT_EQ("Farm", AnalyticsHandler::CleanObjectName("Farm.prefab(Clone)"));
}

class Usage : public InitializerFixture {
protected:
    void TearDown() override {
        // A quit request is application-wide state, so it is withdrawn here before the next test
        // starts.
        engine::Application::ClearQuit();
        InitializerFixture::TearDown();
    }
    /// The queued events (no analytics module runs here) as "name k=v ...".
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : AnalyticsHandler::EventQueue()) {
            std::string line = e.EventName;
            for (const auto& p : e.Parameters) line += " " + p.name + "=" + platform::services::ToText(p.value);
            out.push_back(line);
        }
        return out;
    }
    // Stands for one start of the app: the component comes to life and, within the one frame,
    // counts the open and queues its event.
    AppUsageDataHandler& Launch() {
        auto& handler = world_->CreateObject("Usage").AddComponent<AppUsageDataHandler>();
        Frames(1);
        return handler;
    }
};

TEST_F(Usage, TheFirstOpenThenLaterOpensAreCounted) {
    Launch();
    // A first open has an event of its own without a counter. Queued events carry no user_type,
    // which appears only on events that have been sent.
    EXPECT_EQ((std::vector<std::string>{"first_app_open app_installer_name=unknown install_mode=Unknown"}), Events());
    EXPECT_EQ(1, AppUsageDataHandler::AppOpenCounter());
    // Empties the queue, so that the events read next belong to the second run alone.
    AnalyticsHandler::Reset();
    platform::Settings::Open(folder_);  // the stored counter survives into the next run
    Launch();
    ASSERT_EQ(1u, Events().size());
    EXPECT_EQ("app_open app_name=Gilvo Cooking app_version=0.1.0 app_open_counter=2", Events()[0]);
}

TEST_F(Usage, TheCountStopsAtItsLargestValueAndTheAveragingGoesOn) {
    auto& settings = platform::Settings::Instance();
    // One more open would overflow a signed int, so the counter has to stay at 2147483647.
    settings.SetInt("AppOpenCounter", std::numeric_limits<int>::max());
    settings.SetFloat("AveragePlayTimeInSeconds", 100);
    Launch();
    EXPECT_EQ(std::numeric_limits<int>::max(), AppUsageDataHandler::AppOpenCounter());
    EXPECT_NE(std::string::npos, Events()[0].find("app_open_counter=2147483647")) << Events()[0];
    RunUntil(700);
    world_->SetPaused(true);
    EXPECT_FLOAT_EQ(700, AppUsageDataHandler::HighestPlayTimeInSeconds()) << "this run still counts";
    // With about 2.1 billion runs behind the average, 600 s above it shift it by 600 / 2147483647,
    // roughly 0.0000003 s, which a float near 100 cannot show.
    EXPECT_FLOAT_EQ(100, AppUsageDataHandler::AveragePlayTimeInSeconds());
}

TEST_F(Usage, TheAverageCountsThisRunOnceHoweverOftenItPauses) {
    auto& settings = platform::Settings::Instance();
    settings.SetInt("AppOpenCounter", 2);  // two earlier runs averaging 100 s; this is the third
    settings.SetFloat("AveragePlayTimeInSeconds", 100);
    settings.SetFloat("HighestPlayTimeInSeconds", 150);
    Launch();
    RunUntil(40);
    world_->SetPaused(true);
    // Two runs of 100 s and this one at 40 s so far: 240 / 3 = 80.
    EXPECT_FLOAT_EQ((100 * 2 + 40) / 3.f, AppUsageDataHandler::AveragePlayTimeInSeconds());
    world_->SetPaused(false);
    RunUntil(190);
    world_->SetPaused(true);
    world_->SetPaused(false);
    // The second pause replaces this run's share instead of adding to it: (200 + 190) / 3 = 130.
    // Starting from the 80 stored at the first pause would give a different figure.
    EXPECT_FLOAT_EQ((100 * 2 + 190) / 3.f, AppUsageDataHandler::AveragePlayTimeInSeconds());
    // The stored record of 150 s is beaten by the 190 s of this run.
    EXPECT_FLOAT_EQ(190, AppUsageDataHandler::HighestPlayTimeInSeconds());

    // Drops the open event and whatever the pauses queued, so only the reports of the quit are
    // left to count.
    AnalyticsHandler::Reset();
    engine::Application::Quit();
    Frames(2);
    const auto events = Events();
    ASSERT_EQ(2u, events.size()) << "the quit is reported once";
    // At 190 s the session falls in the 1-5 minutes group, and the average reported is the 130
    // worked out above.
    EXPECT_EQ(fmt::format("app_quit app_name=Gilvo Cooking app_version=0.1.0 app_open_counter=3 "
                          "session_time_group=1-5 minutes average_play_duration={} highest_play_duration=190",
                          double((100 * 2 + 190) / 3.f)),
              events[0]);
    EXPECT_EQ("game_length length=1-5 minutes", events[1]);
}

TEST_F(Usage, AQuitAfter125SecondsOfTheFirstRun) {
    Launch();
    RunUntil(125);
    AnalyticsHandler::Reset();
    engine::Application::Quit();
    Frames(1);
    // With no earlier runs to weigh in, the average is this run's own time, 125 / 1.
    EXPECT_FLOAT_EQ(125, AppUsageDataHandler::AveragePlayTimeInSeconds());
    EXPECT_FLOAT_EQ(125, AppUsageDataHandler::HighestPlayTimeInSeconds());
    // The queue was cleared before the quit, so index 0 is the app_quit report and index 1 the
    // game length.
    EXPECT_EQ("game_length length=1-5 minutes", Events().at(1));
}

/// Remote values from a file, fetched through the real chain.
class Remote : public InitializerFixture {
protected:
    void UseRemoteFile(const std::string& json) {
        std::ofstream(folder_ / "remote.json") << json;
        // A fresh AppConfig replaces the current one entirely, so a region set earlier is lost; a
        // test that needs one sets it after this call.
        platform::AppConfig config;
        config.remoteConfig = (folder_ / "remote.json").string();
        platform::SetCurrentConfig(config);
    }
    void Fetch() {
        Quibbo::Analytics::FirebaseRemoteConfigHandler::InitializeRemoteConfig();
        // The fetch goes through a chain of callbacks, and the frames give them time to finish
        // before the test looks at the values.
        Frames(5);
    }
};

TEST_F(Remote, TheCountryFromThisRunsFetchOrAnEarlierOneSelectsTheRegionalMode) {
    EXPECT_EQ("global", RemoteConfigValues::GetString("Country"));
    EXPECT_FALSE(PluginManager::CountryIsRussia());
    UseRemoteFile(R"({"Country": "russia"})");
    Fetch();
    ASSERT_TRUE(RemoteConfigValues::FetchComplete()) << Log();
    EXPECT_TRUE(PluginManager::CountryIsRussia());
    // The file holds only Country, so this value comes from the built-in defaults, which stay
    // available after a fetch.
    EXPECT_EQ("test_value", RemoteConfigValues::GetString("config_test_string"));
    EXPECT_EQ(1, Count("Fetch completed successfully!"));

    // The next run, before its own fetch: the stored value already applies.
    RemoteConfigValues::Reset();
    platform::Settings::Open(folder_);
    EXPECT_TRUE(PluginManager::CountryIsRussia());

    // A broken file leaves the stored values in use.
    UseRemoteFile("{ not json");
    // Resetting the services keeps the next fetch from running on those that served the first one.
    Services::Reset();
    platform::Settings::Open(folder_);
    Fetch();
    EXPECT_FALSE(RemoteConfigValues::FetchComplete());
    EXPECT_EQ(1, Count("Fetch failed for unknown reason"));
    // FetchComplete is false for this run, yet the country still applies, because it is read from
    // what the earlier fetch stored.
    EXPECT_TRUE(PluginManager::CountryIsRussia());
}

TEST_F(Remote, OnlyTheExactValueOrTheDeviceRegionCount) {
    struct Case {
        const char* country;
        const char* region;
        bool regional;
    };
    const Case cases[] = {
        {"Russia", "DE", false}, {"russia", "DE", true}, {"global", "ru", true}, {"global", "", false}};
    for (const auto& c : cases) {
        // Doubled braces are how fmt writes a literal one; the text becomes {"Country": "russia"}
        // for the second case.
        UseRemoteFile(fmt::format(R"({{"Country": "{}"}})", c.country));
        // The configuration is read back, not built anew, to keep the remote file's path that was
        // just set.
        platform::AppConfig config = platform::CurrentConfig();
        config.region = c.region;
        platform::SetCurrentConfig(config);
        Services::Reset();
        Fetch();
        // The last case follows one that stored "russia" two rounds earlier, so it also shows that
        // a fetched value replaces the stored one.
        EXPECT_EQ(c.regional, PluginManager::CountryIsRussia()) << c.country << " / " << c.region;
    }
}

}  // namespace
}  // namespace usagetest
}  // namespace initializertest
