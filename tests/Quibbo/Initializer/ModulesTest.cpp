// The service modules under the initializer with scripted services: the analytics module's failures and its
// time-out, the flush of queued events, the bounded wait for remote values, and the consent module's form.

#include <optional>

#include "InitializerFixture.h"
#include "Quibbo/Modules/Analytics/AnalyticsHandler.h"
#include "Quibbo/initializer/ConsentFormInitializer.h"
#include "Quibbo/initializer/FirebaseModuleInitializer.h"
#include "Quibbo/initializer/UmpPrivacyButton.h"
#include "engine/ui/Button.h"

namespace initializertest {
namespace modulestest {
namespace {

namespace ps = platform::services;
using Mode = ScriptedModule::Mode;
using Quibbo::Analytics::AnalyticsHandler;
using Quibbo::Initializer::ConsentFormInitializer;
using Quibbo::Initializer::FirebaseModuleInitializer;

/// Analytics whose dependency check answers only when the test says so; sent events are recorded.
class ScriptedAnalytics : public ps::AnalyticsService {
public:
    // The callback is only stored, so the module under test goes on waiting until the test calls
    // Answer. An Answer before this call would post an empty std::function, which throws when it
    // is run.
    void CheckDependencies(std::function<void(ps::DependencyCheck)> done) override { pending = std::move(done); }
    void Answer(ps::DependencyCheck check) {
        // Copying pending rather than moving it lets a test answer late or twice. The reply is
        // posted, so tests run frames after Answer before they look for its effect.
        engine::MainThread::Post([done = pending, check] { done(check); });
    }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(const std::string& name, const std::vector<ps::EventParameter>& parameters) override {
        std::string line = name;
        // Parameters are joined in the order received, so comparing these strings checks their
        // order too: "early" with user_type Tester and step 1 becomes "early user_type=Tester
        // step=1".
        for (const auto& p : parameters) line += " " + p.name + "=" + ps::ToText(p.value);
        sent.push_back(line);
    }
    std::function<void(ps::DependencyCheck)> pending;
    bool collecting = false;
    std::vector<std::string> sent;
};

/// Remote values that never arrive.
class SilentRemoteConfig : public ps::RemoteConfig {
public:
    // The callback is dropped without being called, as in Fetch and Activate, so whoever waits on
    // it has to end the wait by its own limit.
    void SetDefaults(const Values&, std::function<void()>) override {}
    void Fetch(std::function<void(ps::TaskEnd)>) override {}
    ps::FetchInfo Info() const override { return {}; }
    void Activate(std::function<void()>) override {}
    std::string GetValue(const std::string&) const override { return {}; }
};

class ServiceModules : public InitializerFixture {
protected:
    void SetUp() override {
        InitializerFixture::SetUp();
        auto analytics = std::make_unique<ScriptedAnalytics>();
        // The raw pointer is taken before the move, which leaves the unique_ptr empty. It does not
        // own the service and is good only while Services holds this same object.
        analytics_ = analytics.get();
        Services::Use(std::move(analytics));
        Services::Use(std::make_unique<SilentRemoteConfig>());
    }
    ScriptedAnalytics* analytics_ = nullptr;
};

// In this fixture journal_ staying empty means that Next has not started, and one entry means that
// it has.
TEST_F(ServiceModules, AnAnalyticsCheckThatFaultsFailsOrNeverAnswersEndsTheModuleAndTheNextOneStarts) {
    struct Case {
        const char* what;
        // An empty answer stands for a dependency check that never calls back within the time-out.
        std::optional<ps::DependencyCheck> answer;
        const char* reason;
    };
    // The first case pairs the status Available with a fault and still expects "boom", so a fault
    // outranks the status. Without a fault, the reason is built from the name of the status.
    const Case cases[] = {
        {"fault", ps::DependencyCheck{ps::DependencyStatus::Available, true, "boom"},
         "Firebase failed to initialize. Reason: boom"},
        {"missing", ps::DependencyCheck{ps::DependencyStatus::UnavailableMissing, false, {}},
         "Firebase failed to initialize. Reason: Could not resolve all Firebase dependencies: UnavailableMissing"},
        {"no answer", std::nullopt, "Firebase failed to initialize. Reason: Timeout"},
    };
    for (const auto& c : cases) {
        journal_.clear();
        auto& module = AddModule<FirebaseModuleInitializer>(c.what);
        // One failure has to end the module here; a retry could log the same reason again and
        // break the count of one.
        module.RetryOnFailure = false;
        // The frame counts below depend on this value: the first six frames must stay under 2 s,
        // and the twenty after them must pass it.
        module.TimeoutInSeconds = 2;
        auto& next = Scripted("Next", Mode::Succeed);
        Initializer({&module, &next});
        Frames(1);
        // The frame before this lets the module start and hand over its callback, which Answer
        // needs.
        if (c.answer) analytics_->Answer(*c.answer);
        Frames(5);
        if (!c.answer) {
            EXPECT_TRUE(journal_.empty()) << c.what << ": waits up to its time-out";
            Frames(20);
            analytics_->Answer({ps::DependencyStatus::Available, false, {}});  // too late: not reported again
            Frames(2);
        }
        EXPECT_EQ(1, Count(c.reason)) << c.what << "\n" << Log();
        EXPECT_EQ(1u, journal_.size()) << c.what << ": the initializer goes on";
        EXPECT_FALSE(module.IsInitialized()) << c.what;
        // The module goes at once, before the next round adds another of the same type, so two of
        // them never live side by side.
        world_->DestroyImmediate(module.GetObject());
    }
    // Checked after all the cases, so it also covers the Available answer that came after the
    // time-out.
    EXPECT_EQ(0, Count("Firebase initialized successfully!"));
}

TEST_F(ServiceModules, EventsQueuedBeforeTheServiceArriveOnceInOrderWithUserTypeFirst) {
    // The stored setting is the source of the user_type=Tester that each sent event carries below.
    platform::Settings::Instance().SetString("UserType", "Tester");
    AnalyticsHandler::LogEvent("early", {{"step", 1}});
    AnalyticsHandler::LogEvent("bare");
    auto& module = AddModule<FirebaseModuleInitializer>("Analytics");
    auto& next = Scripted("Next", Mode::Succeed);
    Initializer({&module, &next});
    // Two frames bring the module to its dependency check, which stays open, so the next event is
    // logged while the service exists but is not ready.
    Frames(2);
    AnalyticsHandler::LogEvent("while checking", {{"step", 2}});
    EXPECT_TRUE(analytics_->sent.empty());
    analytics_->Answer({ps::DependencyStatus::Available, false, {}});
    Frames(1);
    AnalyticsHandler::LogEvent("after", {{"ratio", 0.5}});
    // The first three events waited in the queue and the fourth was logged after the flush; the
    // one list shows that both ways put user_type before the event's own parameters.
    EXPECT_EQ((std::vector<std::string>{"early user_type=Tester step=1", "bare user_type=Tester",
                                        "while checking user_type=Tester step=2", "after user_type=Tester ratio=0.5"}),
              analytics_->sent);
    EXPECT_TRUE(AnalyticsHandler::EventQueue().empty());
    EXPECT_TRUE(analytics_->collecting);
    EXPECT_EQ(1, Count("log event early step=1")) << "the log line is written once, when the event is logged";

    // Remote values that never come hold the module at most 3 s.
    RunUntil(world_->Time().time + 2.5);
    EXPECT_TRUE(journal_.empty());
    // The first wait of 2.5 s fell short of the limit; one more second makes 3.5 s, so Next must
    // have started by now.
    RunUntil(world_->Time().time + 1);
    EXPECT_EQ(1u, journal_.size());
}

class ConsentModule : public InitializerFixture {
protected:
    /// A local consent service with the form on, whose form answers as `present` says.
    ps::LocalConsent& UseConsent(ps::LocalConsent::Presenter present) {
        auto consent = std::make_unique<ps::LocalConsent>(true, Services::MainThreadPost());
        consent->SetPresenter(std::move(present));
        // The reference is taken before ownership moves to Services and holds only as long as
        // Services keeps this object.
        auto& ref = *consent;
        Services::Use(std::move(consent));
        return ref;
    }
};

TEST_F(ConsentModule, AFormErrorEndsTheModuleAsAFailureAndTheNextOneStarts) {
    // The presenter replies at once, with no choice and an error text, so the module never gets a
    // yes or no.
    UseConsent([](auto answer) { answer(std::nullopt, std::string("drawing failed")); });
    auto& consent = AddModule<ConsentFormInitializer>("Consent");
    consent.RetryOnFailure = false;
    auto& next = Scripted("Next", Mode::Succeed);
    Initializer({&consent, &next});
    Frames(10);
    EXPECT_EQ(1, Count("Consent Info failed to initialize. Reason: drawing failed")) << Log();
    EXPECT_EQ(1, Count("error drawing failed"));
    EXPECT_EQ(1u, journal_.size());
    EXPECT_FALSE(consent.IsInitialized());
}

TEST_F(ConsentModule, TheWaitWhileTheFormIsReadHasNoTimeOutAndTheAnswerIsTaken) {
    std::function<void(std::optional<bool>, ps::ServiceError)> reply;
    // Keeping the callback instead of calling it leaves the form open for as long as the test
    // likes. The presenter writes to reply by reference, so reply is declared first.
    UseConsent([&](auto answer) { reply = answer; });
    auto& consent = AddModule<ConsentFormInitializer>("Consent");
    auto& next = Scripted("Next", Mode::Succeed);
    Initializer({&consent, &next});
    RunUntil(60);
    // An ASSERT, because calling an empty std::function further down would throw.
    ASSERT_TRUE(reply);
    EXPECT_TRUE(journal_.empty()) << "the modules behind wait while the form is open";
    // The form is marked as shown while it is still open, before any answer exists.
    EXPECT_EQ(1, platform::Settings::Instance().GetInt(ConsentFormInitializer::IS_CONSENT_SHOWN_KEY));
    reply(true, std::nullopt);
    Frames(3);
    EXPECT_TRUE(consent.IsInitialized());
    EXPECT_TRUE(consent.CanRequestAds);
    EXPECT_EQ(1, Count("Consent Info initialized successfully."));
    EXPECT_EQ(1u, journal_.size());
}

TEST_F(ConsentModule, InTheRegionalModeItStandsAsideAtOnce) {
    // The region has to be in the current configuration before the initializer starts, since the
    // module steps aside within its first frames.
    platform::AppConfig config;
    config.region = "ru";
    platform::SetCurrentConfig(config);
    int shown = 0;
    UseConsent([&](auto) { ++shown; });
    auto& consent = AddModule<ConsentFormInitializer>("Consent");
    auto& next = Scripted("Next", Mode::Succeed);
    Initializer({&consent, &next});
    Frames(3);
    EXPECT_EQ(1, Count("Consent form turned off in russia - no admob to be shown."));
    EXPECT_EQ(1u, journal_.size());
    EXPECT_FALSE(consent.IsInitialized());
    EXPECT_EQ(0, shown);
}

TEST_F(ConsentModule, ThePrivacyOptionsAnswerIsReadAgainBeforeAnythingStartsOnIt) {
    bool agree = false;
    // The presenter reads agree by reference each time the form opens, so this one service says no
    // at start-up and yes once the flag is flipped.
    UseConsent([&](auto answer) { answer(agree, std::nullopt); });
    auto& consent = AddModule<ConsentFormInitializer>("Consent");
    Initializer({&consent});
    Frames(5);
    // Declining is a valid answer and not a failure: the module is initialized although ads may
    // not be requested.
    ASSERT_TRUE(consent.IsInitialized());
    EXPECT_FALSE(consent.CanRequestAds);

    auto& object = world_->CreateObject("Privacy");
    object.AddComponent<engine::Button>();
    auto& button = object.AddComponent<Quibbo::Initializer::UmpPrivacyButton>();
    Frames(1);
    EXPECT_TRUE(object.ActiveSelf()) << "shown: options are offered and the form was shown once";
    std::optional<bool> seenByHook;
    // The hook records CanRequestAds at the moment it runs. Checking the flag only after the
    // frames would miss a hook that ran before the new answer was read.
    ConsentFormInitializer::onPrivacyOptionsClosed = [&] { seenByHook = consent.CanRequestAds; };
    agree = true;
    button.ShowPrivacyOptionsForm();
    Frames(2);
    // The hook is static and refers to locals of this test, so it is cleared before they go out of
    // scope.
    ConsentFormInitializer::onPrivacyOptionsClosed = nullptr;
    EXPECT_EQ(std::optional<bool>(true), seenByHook);
    EXPECT_EQ(1, Count("event settings_ump"));
}

}  // namespace
}  // namespace modulestest
}  // namespace initializertest
