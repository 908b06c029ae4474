// The local providers: the bounded analytics file, remote values from a file or an address, consent kept on the
// device. Every answer arrives through the poster.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include <sys/stat.h>

#include "../TestSupport.h"
#include "Loopback.h"
#include "ManualPost.h"
#include "platform/Settings.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/Consent.h"
#include "platform/services/RemoteConfig.h"

namespace {

namespace ps = platform::services;
using testing_support::ReadText;
using testing_support::TempFolder;
using testing_support::WriteText;

// Parses a file holding one JSON document per line. The ordered type keeps keys as they stand in
// the file, where plain nlohmann::json would sort them. A half-written line makes parse throw and
// fails the test, and a missing file gives no lines.
std::vector<nlohmann::ordered_json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream in(ReadText(file));
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

TEST(LocalAnalytics, KeepsEventsInOrderWithTypedParametersAndRotatesAtItsBound) {
    TempFolder folder;
    loopback::ManualPost post;
    // The last argument bounds each file at 400 bytes.
    ps::LocalAnalytics analytics(folder.Path(), post.Poster(), 400);
    analytics.LogEvent("dropped", {});  // collection is off until turned on
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("app_open", {{"user_type", "Free User"}, {"app_open_counter", std::int64_t(2)}, {"avg", 1.5}});
    auto lines = Lines(folder / ps::LocalAnalytics::kFileName);
    // One line, not two: the event logged while collection was off is not held back and written
    // later.
    ASSERT_EQ(1u, lines.size());
    EXPECT_EQ("app_open", lines[0]["name"]);
    const auto& params = lines[0]["params"];
    EXPECT_EQ("user_type", params.begin().key()) << "parameters keep their order";
    EXPECT_EQ(2, params["app_open_counter"].get<int>());
    EXPECT_EQ(1.5, params["avg"].get<double>());

    // Each line takes at least 31 bytes, so 40 of them need over 1,200 and cannot fit in two files
    // of 400. Rotation therefore happens more than once and the oldest events are given up.
    for (int i = 0; i < 40; ++i) analytics.LogEvent("tap", {{"i", i}});
    const auto current = Lines(folder / ps::LocalAnalytics::kFileName);
    const auto old = Lines(folder / ps::LocalAnalytics::kOldFileName);
    EXPECT_LE(std::filesystem::file_size(folder / ps::LocalAnalytics::kFileName), 400u);
    EXPECT_LE(std::filesystem::file_size(folder / ps::LocalAnalytics::kOldFileName), 400u);
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(39, current.back()["params"]["i"].get<int>()) << "the newest event is in the current file";
    // If the current file starts at event 30, for example, the old one must end at 29.
    EXPECT_EQ(current.front()["params"]["i"].get<int>() - 1, old.back()["params"]["i"].get<int>())
        << "rotation loses nothing between the two files";
    // Repeated rotation replaces the one old file instead of adding numbered ones.
    EXPECT_EQ((std::vector<std::string>{"analytics.1.jsonl", "analytics.jsonl"}),
              testing_support::Listing(folder.Path()));
}

TEST(LocalAnalytics, TheDependencyCheckAnswersOnALaterDrain) {
    loopback::ManualPost post;
    ps::LocalAnalytics analytics({}, post.Poster());
    std::optional<ps::DependencyCheck> check;
    analytics.CheckDependencies([&](ps::DependencyCheck c) { check = c; });
    // The callback must not run inside the call itself, even though the answer needs no waiting.
    EXPECT_FALSE(check);
    ASSERT_TRUE(post.DrainOne());
    ASSERT_TRUE(check);
    EXPECT_EQ(ps::DependencyStatus::Available, check->status);
}

/// Runs the fetch chain on a provider and reports how the task ended.
ps::TaskEnd FetchAll(ps::LocalRemoteConfig& config, loopback::ManualPost& post) {
    // Stays empty until Fetch's callback runs, which separates "not answered yet" from every real
    // way of ending.
    std::optional<ps::TaskEnd> end;
    // This step posts an answer too. It is drained before Fetch starts, so that the next drain can
    // only be satisfied by the fetch.
    config.SetDefaults({{"Country", "global"}, {"config_test_string", "test_value"}}, [] {});
    EXPECT_TRUE(post.DrainOne());
    config.Fetch([&](ps::TaskEnd e) { end = e; });
    EXPECT_FALSE(end) << "answers come through the poster";
    EXPECT_TRUE(post.DrainOne());
    bool activated = false;
    // Fetched values take effect only through Activate. After a failed fetch the step is skipped
    // and the defaults stay in force.
    if (config.Info().lastStatus == ps::FetchStatus::Success) {
        config.Activate([&] { activated = true; });
        EXPECT_TRUE(post.DrainOne());
        EXPECT_TRUE(activated);
    }
    // The cases below expect Completed or Faulted, so Cancelled makes a fetch that never answered
    // fail the comparison.
    return end.value_or(ps::TaskEnd::Cancelled);
}

TEST(LocalRemoteConfig, FetchesFromAFileAnAddressOrNothingAndRefusesGarbage) {
    TempFolder folder;
    WriteText(folder / "good.json", R"({"Country": "russia", "level": 3})");
    WriteText(folder / "bad.json", "[1, 2");
    const std::string deep = std::string(50000, '[') + std::string(50000, ']');
    WriteText(folder / "deep.json", "{\"Country\": " + deep + "}");
    // Reading a pipe that has no writer would block, so the provider has to turn it down without
    // waiting.
    ASSERT_EQ(::mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    loopback::Server deepServer;
    deepServer.body = "{\"Country\": " + deep + "}";
    loopback::Server good;
    good.body = R"({"Country": "russia"})";
    loopback::Server notJson;
    notJson.body = "<html>hello</html>";
    loopback::Server failing;
    failing.status = 503;
    loopback::GarbageServer garbage;
    struct Case {
        const char* what;
        std::optional<std::string> source;
        ps::FetchStatus status;
        std::string country;
    };
    // Having no source counts as a success that changes nothing. Every failure must leave Country
    // at its default "global", and /dev/zero must be refused because reading it to the end would
    // never finish.
    const Case cases[] = {
        {"no source: the defaults", std::nullopt, ps::FetchStatus::Success, "global"},
        {"a file", (folder / "good.json").string(), ps::FetchStatus::Success, "russia"},
        {"a broken file", (folder / "bad.json").string(), ps::FetchStatus::Failure, "global"},
        {"a missing file", (folder / "none.json").string(), ps::FetchStatus::Failure, "global"},
        {"a file nested too deep", (folder / "deep.json").string(), ps::FetchStatus::Failure, "global"},
        {"a pipe", (folder / "pipe.json").string(), ps::FetchStatus::Failure, "global"},
        {"a device", std::string("/dev/zero"), ps::FetchStatus::Failure, "global"},
        {"an address answering JSON nested too deep", deepServer.Url(), ps::FetchStatus::Failure, "global"},
        {"an address", good.Url("/config"), ps::FetchStatus::Success, "russia"},
        {"an address answering HTML", notJson.Url(), ps::FetchStatus::Failure, "global"},
        {"an address answering 503", failing.Url(), ps::FetchStatus::Failure, "global"},
        {"an address answering garbage", garbage.Url(), ps::FetchStatus::Failure, "global"},
    };
    for (const auto& c : cases) {
        // Each case gets its own queue and client, so no late answer carries over. The order
        // matters: the provider uses the client and both use the queue, and destruction runs in
        // reverse.
        loopback::ManualPost post;
        ps::HttpClient http(post.Poster());
        ps::LocalRemoteConfig config(c.source, http, post.Poster());
        const ps::TaskEnd end = FetchAll(config, post);
        EXPECT_EQ(c.status, config.Info().lastStatus) << c.what;
        EXPECT_EQ(c.status == ps::FetchStatus::Success ? ps::TaskEnd::Completed : ps::TaskEnd::Faulted, end) << c.what;
        EXPECT_EQ(c.country, config.GetValue("Country")) << c.what;
        // No source contains this key, so it shows that fetched values are laid over the defaults
        // and do not replace the whole set.
        EXPECT_EQ("test_value", config.GetValue("config_test_string")) << c.what;
    }
    loopback::ManualPost post;
    ps::HttpClient http(post.Poster());
    ps::LocalRemoteConfig config((folder / "good.json").string(), http, post.Poster());
    FetchAll(config, post);
    // The file holds the number 3, not a string, and it is handed out as its JSON text.
    EXPECT_EQ("3", config.GetValue("level")) << "other JSON is kept as written";
}

class LocalConsentTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Settings::Open(folder_.Path());
        platform::Settings::Instance().DeleteAll();
    }
    // Consent answers live in the process-wide Settings, so the object is replaced before the
    // folder it points to is removed.
    void TearDown() override { platform::Settings::Instance() = platform::Settings(); }

    /// Asks for the information and the form; returns the dismissal's error.
    ps::ServiceError Run(ps::LocalConsent& consent) {
        // ServiceError is itself an optional text, so there are two layers: the outer one tells
        // whether the callback ran, the inner one whether it carried an error. A form that never
        // reports back comes out as the error "not dismissed".
        std::optional<ps::ServiceError> info, dismissed;
        consent.RequestInfoUpdate(false, [&](ps::ServiceError e) { info = e; });
        EXPECT_TRUE(post_.DrainOne());
        EXPECT_TRUE(info && !*info);
        consent.LoadAndShowFormIfRequired([&](ps::ServiceError e) { dismissed = e; });
        EXPECT_TRUE(post_.DrainOne());
        return dismissed.value_or(std::string("not dismissed"));
    }

    TempFolder folder_;
    loopback::ManualPost post_;
};

TEST_F(LocalConsentTest, WithTheFormOffNothingIsAskedOrRequired) {
    ps::LocalConsent consent(false, post_.Poster());
    int shown = 0;
    consent.SetPresenter([&](auto) { ++shown; });
    // An empty error means that the chain ended well, here without the presenter being called.
    EXPECT_FALSE(Run(consent));
    EXPECT_EQ(0, shown);
    EXPECT_EQ(ps::ConsentStatus::NotRequired, consent.Status());
    EXPECT_TRUE(consent.CanRequestAds());
    EXPECT_EQ(ps::PrivacyOptionsRequirement::NotRequired, consent.PrivacyOptions());
}

TEST_F(LocalConsentTest, TheFormIsAskedOnceAndItsAnswerKept) {
    // Both answers are tried because a refusal has to be remembered just as an agreement is.
    for (const bool agreed : {true, false}) {
        // Without this the second round would find the first round's answer and show no form.
        platform::Settings::Instance().DeleteAll();
        ps::LocalConsent first(true, post_.Poster());
        int shown = 0;
        first.SetPresenter([&](auto answer) {
            ++shown;
            answer(agreed, std::nullopt);
        });
        EXPECT_FALSE(Run(first));
        EXPECT_EQ(1, shown);
        EXPECT_EQ(agreed, first.CanRequestAds());

        // The test never calls Save, so the answer survives this reload only if the consent code
        // saved it.
        platform::Settings::Open(folder_.Path());  // the next run reads the stored answer
        ps::LocalConsent next(true, post_.Poster());
        // Both presenters raise the same counter, so a total of 1 means that the first run asked
        // and this one did not.
        next.SetPresenter([&](auto) { ++shown; });
        EXPECT_FALSE(Run(next));
        EXPECT_EQ(1, shown) << "no second form";
        // Obtained means that the question was answered, not that the user agreed; CanRequestAds
        // is what carries the choice.
        EXPECT_EQ(ps::ConsentStatus::Obtained, next.Status());
        EXPECT_EQ(agreed, next.CanRequestAds());
        EXPECT_EQ(ps::PrivacyOptionsRequirement::Required, next.PrivacyOptions());
    }
}

TEST_F(LocalConsentTest, AFormThatCannotBeShownOrFailsIsAnErrorAndNothingIsStored) {
    // The form is switched on but no presenter is set, which must end in an error and not leave
    // the caller waiting.
    ps::LocalConsent none(true, post_.Poster());
    EXPECT_EQ("no consent form to show", Run(none).value_or(""));
    ps::LocalConsent failing(true, post_.Poster());
    // The presenter passes no choice along with its error, so there is no answer to keep.
    failing.SetPresenter([](auto answer) { answer(std::nullopt, std::string("drawing failed")); });
    EXPECT_EQ("drawing failed", Run(failing).value_or(""));
    // Checked after both failures: a stored key would make a later run treat the question as
    // answered.
    EXPECT_FALSE(platform::Settings::Instance().HasKey(ps::LocalConsent::kAnswerKey));
    EXPECT_FALSE(failing.CanRequestAds());
}

}  // namespace
